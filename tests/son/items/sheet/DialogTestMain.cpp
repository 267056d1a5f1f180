// The dialog tests' main: the application object lives on main's stack, so
// it is gone before the library's own globals are torn down.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
