#pragma once

#include "platform/scene/component.h"
#include "platform/scene/vec3.h"
#include "platform/tasks/frame_task.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Runs a text script inside the game, one command a line, so that anyone can drive the real game without a
// screen: "wait SECONDS", "frames N", "tap X Y", "drag X1 Y1 X2 Y2", "key back", "screenshot FILE",
// "frametimes FILE" (the work time of each frame drawn since the last one, for measurements), "resize W H"
// (the window's new size in pixels), "framecount FILE" (appends the frames run so far), "quit". Points are in
// UI units of the scene's root: origin at the screen's centre, y up, the design size fitted inside the
// window. Blank lines and lines starting with "#" are skipped. Game layers add commands with RegisterCommand.
class ScriptRunner : public Component {
public:
    // One command: takes the words after the command's name, may wait across frames, and reports trouble by
    // returning false through *ok (the script then stops and the game quits with exit code 2).
    using Command = std::function<FrameTask(std::vector<std::string> args, bool* ok)>;

    // Parses the script; false (with a log line naming the line) for an unknown command.
    bool Load(std::string_view text);
    void RegisterCommand(const std::string& name, Command command);
    bool Finished() const { return finished_; }
    bool Failed() const { return failed_; }
    // When set, the app closes as soon as the script ends (as "quit" does: to the background, then out).
    void SetQuitAtEnd(bool quit) { quitAtEnd_ = quit; }

    // UI units to window pixels for a scene without a root: the design size (720 x 1280, or 1280 x 720 in a
    // window wider than tall) fitted inside the window.
    static Vec3 UiToScreen(float x, float y, int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void Start() override;

private:
    struct Line {
        int number = 0;
        std::string name;
        std::vector<std::string> args;
    };

    FrameTask Run();
    void RegisterBuiltins();

    std::map<std::string, Command> commands_;
    std::vector<Line> lines_;
    bool finished_ = false;
    bool failed_ = false;
    bool quitAtEnd_ = false;
};

} // namespace platform
