// Window classes: registration once per name, windows made by class name
// with the class's background and cursor.
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/window_class.h"

namespace {

// Gives the widget no look of its own, so a background or cursor found on it later must come from
// its class.
QWidget* plain(QWidget* parent) {
    return new QWidget(parent);
}

class WindowClasses : public testing::Test {
protected:
    // The registry outlives a test; names left in it would make a later registration of the same
    // name fail.
    void TearDown() override { unregisterWindowClasses(); }
};

}  // namespace

TEST_F(WindowClasses, ANameRegistersOnce) {
    EXPECT_TRUE(registerWindowClass({"F_ONE", plain, QBrush(Qt::green), true}));
    // The name alone decides: a second registration is refused even with another background and
    // cursor setting.
    EXPECT_FALSE(registerWindowClass({"F_ONE", plain, QBrush(), false}));
    // A class needs both a function that makes the window and a name; a refused one must not be
    // found afterwards.
    EXPECT_FALSE(registerWindowClass({"F_TWO", nullptr, QBrush(), false}));
    EXPECT_FALSE(registerWindowClass({nullptr, plain, QBrush(), false}));
    ASSERT_NE(findWindowClass("F_ONE"), nullptr);
    EXPECT_EQ(findWindowClass("F_TWO"), nullptr);
    unregisterWindowClasses();
    EXPECT_EQ(findWindowClass("F_ONE"), nullptr);
    EXPECT_TRUE(registerWindowClass({"F_ONE", plain, QBrush(), false}));
}

TEST_F(WindowClasses, WindowsTakeTheLookOfTheirClass) {
    ASSERT_TRUE(registerWindowClass({"F_GREEN", plain, QBrush(QColor(0, 128, 0)), true}));
    ASSERT_TRUE(registerWindowClass({"F_BARE", plain, QBrush(), false}));
    // Owns the windows made below and deletes them when it goes out of scope.
    QWidget parent;
    QWidget* green = createWindow("F_GREEN", &parent);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->parentWidget(), &parent);
    EXPECT_EQ(green->objectName(), QStringLiteral("F_GREEN"));
    EXPECT_TRUE(green->autoFillBackground());
    EXPECT_EQ(green->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_TRUE(green->testAttribute(Qt::WA_SetCursor));
    QWidget* bare = createWindow("F_BARE", &parent);
    ASSERT_NE(bare, nullptr);
    // An empty brush leaves the background unfilled, and the false flag leaves the cursor to be
    // inherited from the parent.
    EXPECT_FALSE(bare->autoFillBackground());
    EXPECT_FALSE(bare->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(createWindow("F_UNKNOWN", &parent), nullptr);
}
