#!/usr/bin/env bash
# Makes the interface's screenshots in this folder, in both languages, from the real game driven
# headless:  docs/screens/make.sh [BUILD_DIR] [threats]   (default: build; `threats`: only the threats' pictures)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../../build}" && pwd)/veldrake
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A second start's menu: the consent given and the first-run tutorial declined.
menu=$'frames 10\npress GDPCYesButton\nframes 2\npress TutorialNoButton\nframes 2'

shot() {  # NAME LANG SCRIPT [OPTIONS...]
    printf '%s\n' "$3" > "$tmp/script.txt"
    "$bin" --screenshot "$here/$1_$2.png" --frames 1 --script "$tmp/script.txt" --seed 1 --lang "$2" "${@:4}" > /dev/null
}

# A run held level for 20 seconds by a player who taps the raised side whenever the platform leans
# more than 3 degrees. Prints the commands, which replay the same run with the same seed.
balanced_run() {  # LANG
    local script reply angle side f
    coproc GAME { "$bin" --headless --seed 1 --lang "$1"; }
    send() { echo "$1" >&"${GAME[1]}"; read -r reply <&"${GAME[0]}"; }
    script="$menu"$'\npress StartButton\npress NormalButton'
    while read -r line; do send "$line"; done <<< "$script"
    for ((f = 0; f < 1200; f += 6)); do
        send "get LevelController.CurrentAngle"
        side=$(awk -v a="$reply" 'BEGIN { if (a > 3) print "Right"; else if (a < -3) print "Left" }')
        if [ -n "$side" ]; then
            send "touch-tag $side"
            script+=$'\n'"touch-tag $side"
        fi
        send "frames 6"
        script+=$'\nframes 6'
    done
    send quit
    wait "$GAME_PID" || true
    printf '%s\n' "$script"
}

# A run on a weightless platform, so it stays level while the shot waits for the moment it wants.
calm_run=$'\nset LevelController.mainHouse.weight 0\nset LevelController.buildingsPool.0.weight 0\nset LevelController.buildingsPool.1.weight 0\nset LevelController.buildingsPool.2.weight 0\nset MainGameManager.isTutorialPassed true\npress StartButton\npress NormalButton'

for lang in en ru; do
    [ "${2:-}" = threats ] && break  # make.sh BUILD_DIR threats: only the threats' pictures
    # The upgrade menu of a new player with some faith, and of a city in the last era.
    shot upgrades_first "$lang" "$menu"$'\nset MainGameManager.faithAmount 2600\npress UpgradesButton\nframes 2\npress BuyStrongDefence\nframes 1\npress BuyStrongBuildings\nframes 4'
    last=$'\ncall MainGameManager.SetFaith(4000000)\ncall MainGameManager.SetCrystalls(40)\nset MainGameManager.UpgradeCount 30\nset UpgradeManager.MoreHousesI 6\nset UpgradeManager.FaithPowerI 3\nset UpgradeManager.StrongDefenceI 5\nset UpgradeManager.StrongBuildingsI 4\nset UpgradeManager.SkillBalanceI 2\nset UpgradeManager.FansI 3'
    shot upgrades_last "$lang" "$menu$last"$'\npress UpgradesButton\nframes 2\npress AgeUpButton\nframes 2\npress AgeUpButton\nframes 2\npress AgeUpButton\nframes 2'
    # Asleep: the night scene, the guardian risen behind the platform.
    shot night "$lang" "$menu$calm_run"$'\nseconds 12\ncall DreamManager.StartDreaming()\nframes 2\npress GrabBonusButton\nframes 1\npress DailyRewardCloseButton\nseconds 4'
    # The merchant's airship crossing the sky, then its offer.
    airship="$menu$calm_run"$'\nseconds 8\ncall AirShipManager.Activate()\nseconds 7'
    shot airship "$lang" "$airship"
    shot offer "$lang" "$airship"$'\ntouch-tag Bonus\nframes 2\ncall AirShipManager.InitBonus()\ncall AirShipManager.InitBonus()\nframes 2'

    shot main_menu "$lang" "$menu"
    shot difficulty "$lang" "$menu"$'\npress StartButton'
    run=$(balanced_run "$lang")
    shot run "$lang" "$run"
    # Left alone, the city tips over and the run ends.
    shot result "$lang" "$run"$'\nseconds 30'

    # A run a moment old, past the tutorial's questions.
    fresh="$menu"$'\nset MainGameManager.isTutorialPassed true\npress StartButton\npress NormalButton\nframes 60'
    shot pause "$lang" "$fresh"$'\nback\nframes 40'
    # A finger on the right strip, three frames later: its ring and the strip lit.
    shot tap "$lang" "$fresh"$'\ntouch 1185 300\nframes 3'
    # A heavy main house tips the city within about a second; a little over a third of a second
    # into the fall it is seen going over while the result panel starts to come up.
    heavy="$menu"$'\nset MainGameManager.isTutorialPassed true\nset LevelController.mainHouse.weight 60\npress StartButton\npress NormalButton'
    shot tipping "$lang" "$heavy"$'\nframes 92'
    shot main_menu_4k "$lang" "$menu" --size 3840x2160
done
# The busiest pictures (the night's stars, the airship over the sea) are made smaller.
for f in "$here"/night_*.png "$here"/airship_*.png "$here"/offer_*.png; do python3 "$here/shrink.py" "$f"; done
# The threats, in English: a wave against the towers, each monster kind, a storm, each skill's
# overlay. A weightless city, so the platform holds still for the picture.
still=$'frames 10\npress GDPCYesButton\nframes 12\npress TutorialNoButton\nframes 2\nset MainGameManager.isTutorialPassed true
call LevelController.mainHouse.SetMainHouse()\nset LevelController.mainHouse.weight 0
set LevelController.buildingsPool.0.weight 0\nset LevelController.buildingsPool.1.weight 0
set LevelController.buildingsPool.2.weight 0\nset LevelController.weatherCooldown 600'
run=$'press StartButton\npress NormalButton'
world() {  # NAME SEED SCRIPT
    printf '%s\n' "$still" "$3" > "$tmp/script.txt"
    "$bin" --screenshot "$here/$1.png" --frames 1 --script "$tmp/script.txt" --seed "$2" --lang en > /dev/null
    # Fewer colours keep the pictures small; the look survives.
    if command -v pngquant > /dev/null; then pngquant --quality 50-95 --speed 3 -f -o "$here/$1.png" "$here/$1.png" || true; fi
}
world threats_wave 3 "set EnemySpawnController.spawnCooldown 2"$'\n'"$run"$'\nset LevelController.MOD_Monster 6\nseconds 4.5'
kinds=(flying slender slug portal)
for i in 0 1 2 3; do
    # Only this kind passes any roll above 0, so the wave is nearly all of it.
    chances=""
    for j in 0 1 2 3; do chances+=$'\n'"set EnemySpawnController.monsterPrefabs.$j.Chance $([ "$i" = "$j" ] && echo 1 || echo 0)"; done
    world "monster_${kinds[$i]}" 2 "set EnemySpawnController.spawnCooldown 2$chances"$'\n'"$run"$'\nset LevelController.MOD_Monster 3\nseconds 5'
done
world storm 1 "$run"$'\nseconds 3\ncall WeatherController.SetWeather()\nseconds 4'
skills=(balance support attack)
for i in 0 1 2; do
    # The run's start writes the upgrades into the skills, so the skill is unlocked after it.
    world "skill_${skills[$i]}" 1 $'set EnemySpawnController.spawnCooldown 1\n'"$run"$'\n'"set SkillsManager.skillProfiles.$i.SkillLevel 1"$'\n'"set SkillsManager.skillProfiles.$i.Strength 1"$'\nset LevelController.MOD_Monster 2\nseconds 3'$'\n'"call SkillsManager.FastRecharge($i)"$'\n'"press SkillButton$i"$'\nframes 20'
done
# The shop, the customization panel, the calendar, the consent question and the tutorial.
welcome=$'frames 10\npress GDPCYesButton\nframes 2'
weightless=$'\nset LevelController.mainHouse.weight 0\nset LevelController.buildingsPool.0.weight 0\nset LevelController.buildingsPool.1.weight 0\nset LevelController.buildingsPool.2.weight 0'
balance="$welcome$weightless"$'\npress TutorialYesButton\npress TutorialNextButton1\npress StartButton\npress TutorialNextButton2\npress NormalButton\nframes 3'
for lang in en ru; do
    shot shop "$lang" "$menu"$'\npress ShopButton\nframes 2'
    # Each pool stepped to a locked item, with its price.
    shot customization "$lang" "$menu"$'\npress ShopButton\npress ShopCategory1\npress SkinNextButton\npress SkinNextButton\npress SkinNextButton\npress PlatformNextButton\npress PlatformNextButton\npress PlatformNextButton\npress PlatformNextButton\npress PlatformNextButton\npress PlatformNextButton\npress PlatformNextButton\npress CityNextButton\npress CityNextButton\nframes 2'
    shot calendar "$lang" "$menu"$'\nset DailyRewardManager.CurrentRewardIndex 2\nset DailyRewardManager.LastVisit 99\ncall MainGameManager.CheckReward()\nframes 2'
    shot consent "$lang" $'frames 10'
    shot tutorial_welcome "$lang" "$welcome"
    shot tutorial_menu "$lang" "$welcome"$'\npress TutorialYesButton\nframes 3'
    shot tutorial_balance "$lang" "$balance"
    shot tutorial_specialization "$lang" "$balance"$'\npress TutorialNextButton3\npress TutorialNextButton4\npress TutorialNextButton5\nseconds 31\nframes 3'
    shot tutorial_gift "$lang" "$welcome"$'\npress TutorialYesButton\npress TutorialNextButton1\nset TutorialManager.currentTutorialStage 13\npress ShopButton\nframes 3'
done
# The advert stand-in's full-screen advert, and its banner over a run.
shot advert en "$menu"$'\nframes 40\npress StartButton\npress NormalButton\nframes 2\ncall LevelController.GameOver(false)\nframes 2\npress DoubleBonusButton\nframes 20'
shot banner en "$menu$calm_run"$'\nframes 60'
echo "screenshots in $here"
