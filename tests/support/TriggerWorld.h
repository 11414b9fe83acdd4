#pragma once
// An engine stepped a frame at a time, with a component that writes down every trigger hook it
// hears as "frame what tag": the physics tests read contacts as the game would meet them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

struct TriggerLog : engine::Behaviour<TriggerLog> {
    const int* frame = nullptr;
    std::vector<std::string> seen;
    void Note(const char* what, engine::Collider2D& o) { seen.push_back(std::to_string(*frame) + " " + what + " " + o.object().tag); }
    void OnTriggerEnter(engine::Collider2D& o) override { Note("enter", o); }
    void OnTriggerStay(engine::Collider2D& o) override { Note("stay", o); }
    void OnTriggerExit(engine::Collider2D& o) override { Note("exit", o); }
};

struct TriggerWorld : ::testing::Test {
    engine::Engine engine;
    int frame = 0;
    void Frame() {
        ++frame;
        engine.Step(1.f / 60.f);
    }
    TriggerLog& Listen(engine::Object& o) {
        auto& log = o.AddComponent<TriggerLog>();
        log.frame = &frame;
        return log;
    }
};
