#pragma once

#include "tester/windows/group_frame.h"
#include "tester/windows/path_box.h"

namespace corvana {

class OutputFrame final : public GroupFrame {
public:
    OutputFrame(Bench& bench, QWidget* parent);

    void EnableGroup(bool enabled) override;

private:
    void TestOutput();

    QPushButton* test_;
    QLineEdit* previousReference_;
    PathBox document_;
};

}  // namespace corvana
