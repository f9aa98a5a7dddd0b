#pragma once

#include "tester/windows/group_frame.h"

namespace corvana {

class ConnectionFrame final : public GroupFrame {
public:
    ConnectionFrame(Bench& bench, QWidget* parent);

    QPushButton& FullDisconnectButton() const { return *fullDisconnect_; }

    /// A connect that fails leaves an earlier connection standing.
    void Connect();
    void Disconnect(bool full);

private:
    QPushButton* fullDisconnect_;
};

}  // namespace corvana
