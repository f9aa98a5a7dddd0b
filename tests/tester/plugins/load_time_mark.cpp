/*
 * Sets an environment variable while the library's static objects are initialised, so that loading
 * alone leaves a trace.
 */
#include <QByteArray>

namespace {

[[maybe_unused]] const bool marked = qputenv("CORVANA_TEST_MARK", "loaded");

}
