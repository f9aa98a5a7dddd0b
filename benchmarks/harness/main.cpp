/*
 * Sets up the private home and the application, runs the declared targets and returns their
 * verdict as the exit code.
 */
#include <cstdlib>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "harness/target.h"
#include "support/private_home.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const corvana::test::PrivateHome home;
    const QApplication application(argc, argv);
    return corvana::bench::RunTargets() ? EXIT_SUCCESS : EXIT_FAILURE;
}
