/*
 * Runs the tests in a private home, made before Qt reads the environment.
 */
#include <QApplication>

#include <gmock/gmock.h>

#include "support/private_home.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    const corvana::test::PrivateHome home;

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
