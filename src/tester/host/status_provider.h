#pragma once

#include "tester/host/contract.h"

namespace corvana {

/// The bench shows no progress: every operation is accepted and does nothing.
class StatusProvider_Class final : public IStatusProvider {
public:
    void SetActivate(bool) {}
    void SetInterfaceIsVisible(bool) {}

    qint32 ProgessIncrements() override { return 0; }
    void SetProgessIncrements(qint32) override {}
    qint32 ProgressPosition() override { return 0; }
    void SetProgressPosition(qint32) override {}
    QString StatusMessage() override { return {}; }
    void IncrementStatus(const QString&) override {}
    void SetStatus(const QString&, qint32) override {}
};

}  // namespace corvana
