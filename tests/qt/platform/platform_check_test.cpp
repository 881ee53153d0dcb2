// The platform check made before the application object exists.
#include <QByteArray>

#include <gtest/gtest.h>

#include "platform/platform_check.h"

namespace {

// Sets an environment variable for the life of the object.
class Variable {
public:
    // The members are set in declaration order, so the old value and its presence are read before
    // the body changes anything. had_ is kept apart because qgetenv gives an empty array both for
    // an unset and for an empty variable. The name is held as a pointer, so it must outlive the
    // object, as a literal does.
    Variable(const char* name, const char* value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~Variable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// Taken by value so that the program name can be put in front without touching the case table;
// option parsing starts after argv[0].
bool check(std::vector<const char*> args) {
    args.insert(args.begin(), "marzel");
    return graphicalPlatformAvailable(int(args.size()), const_cast<char**>(args.data()));
}

}  // namespace

TEST(PlatformCheck, NamedPluginMustBeInstalledAndHaveItsDisplay) {
    struct Case {
        const char* platform;  // QT_QPA_PLATFORM, null: unset
        const char* display;   // DISPLAY, null: unset
        std::vector<const char*> args;
        bool available;
    };
    // The later rows pit the command line against the environment: -platform xcb overrides
    // offscreen and then fails for want of a display, while -display :2 stands in for DISPLAY.
    const Case cases[] = {
        {"offscreen", nullptr, {}, true},
        {"offscreen:fontengine=freetype", nullptr, {}, true},
        {"no-such-platform", ":0", {}, false},
        {"no-such-platform;offscreen", nullptr, {}, true},
        {"xcb", nullptr, {}, false},
        {"xcb", ":99", {}, true},
        {nullptr, nullptr, {}, false},          // xcb by default, no display
        {nullptr, ":1", {}, true},
        {"xcb", nullptr, {"-platform", "offscreen"}, true},
        {"offscreen", nullptr, {"-platform", "xcb"}, false},
        {"xcb", nullptr, {"-display", ":2"}, true},
    };
    // Cleared so that the session running the tests cannot change the answers.
    Variable wayland("WAYLAND_DISPLAY", nullptr);
    Variable pluginPath("QT_QPA_PLATFORM_PLUGIN_PATH", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform ? c.platform : "(unset)");
        Variable platform("QT_QPA_PLATFORM", c.platform);
        Variable display("DISPLAY", c.display);
        EXPECT_EQ(check(c.args), c.available);
    }
}
