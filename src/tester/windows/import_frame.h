#pragma once

#include "tester/windows/group_frame.h"
#include "tester/windows/path_box.h"

namespace corvana {

class ImportFrame final : public GroupFrame {
public:
    ImportFrame(Bench& bench, QWidget* parent);

    void EnableGroup(bool enabled) override;

private:
    void TestImport();

    QPushButton* test_;
    PathBox folder_;
};

}  // namespace corvana
