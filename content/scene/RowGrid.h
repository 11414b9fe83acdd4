#pragma once
// Lays the rows a manager makes under this object out in a grid, in creation order, filling each
// column's rows left to right: the upgrade menu's ten rows fit its list in two columns of five.
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace content {

class RowGrid : public engine::Behaviour<RowGrid> {
public:
    int columns = 2;
    engine::Vec2 cell{560, 60};
    engine::Vec2 gap{12, 6};
    engine::Vec2 margin{8, 8};

    void Update() override { Layout(); }
    void Layout() {
        int i = 0;
        for (engine::Object* row : object().children()) {
            if (row->isDestroyed() || !row->activeSelf()) continue;
            auto* r = row->GetComponent<engine::UiRect>();
            if (!r) continue;
            r->anchor = r->pivot = {0, 0};
            r->size = cell;
            r->offset = {margin.x + float(i % columns) * (cell.x + gap.x), margin.y + float(i / columns) * (cell.y + gap.y)};
            ++i;
        }
    }
};

}  // namespace content
