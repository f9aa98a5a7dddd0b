#include "tester/windows/connection_frame.h"

#include <QPushButton>

#include "foundation/attempt.h"
#include "tester/windows/bench.h"

namespace corvana {

ConnectionFrame::ConnectionFrame(Bench& bench, QWidget* parent)
    : GroupFrame(bench, GroupIndex::Connection, "Connection_Frame", "Connection", parent) {
    QPushButton* open = NewButton("Connect_Button", "&Connect", [this] { bench_.Connect(); });
    QPushButton* partial = NewButton("PartialDisconnect_Button", "&Partial Disconnect", [this] { Disconnect(false); });
    fullDisconnect_ = NewButton("FullDisconnect_Button", "&Full Disconnect", [this] { Disconnect(true); });
    LayOut({open, partial, fullDisconnect_});
}

void ConnectionFrame::Connect() {
    if (!ReadBack()) return;
    // The plug-in's flag enters with the result of the save.
    bool connected = Attempt(Bench::ObjectName, "Connect", [&] { return Group().SaveGroupParameters(); });
    if (bench_.CallPlugin([&] { bench_.Plugin().Connect(Group().Properties(), connected); }) && connected) {
        bench_.Connected = true;
    }
}

void ConnectionFrame::Disconnect(bool full) {
    bench_.CallPlugin([&] { bench_.Plugin().Disconnect(full); });
    // After an error nobody knows what is left of the connection, so the next test had better make a new one.
    if (full) bench_.Connected = false;
}

}  // namespace corvana
