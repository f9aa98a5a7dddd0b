#include "tester/windows/output_frame.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/error.h"
#include "tester/windows/bench.h"
#include "tester/windows/controls.h"

namespace corvana {

OutputFrame::OutputFrame(Bench& bench, QWidget* parent)
    : GroupFrame(bench, GroupIndex::Output, "Output_Frame", "Output", parent),
      test_(NewButton("Output_Button", "Test &Output", [this] { TestOutput(); })),
      previousReference_(Named<QLineEdit>("PreviousDocumentReference_TextBox", this)),
      document_(bench, *this, PathBox::Kind::File, "OutputDocument", "Document", "Browse for Document to Output") {
    auto* label = Named<QLabel>("PreviousDocumentReference_Label", "Previous Document Reference (Optional)", this);
    label->setBuddy(previousReference_);

    QGridLayout& layout = LayOut({test_});
    auto* reference = new QHBoxLayout;
    reference->addWidget(label);
    reference->addWidget(previousReference_);
    layout.addLayout(reference, 0, 0, 1, 3);
    document_.AddTo(layout, 1);
    document_.OnChange([this] { EnableGroup(isEnabled()); });
}

void OutputFrame::EnableGroup(bool enabled) {
    setEnabled(enabled);
    test_->setEnabled(document_.Exists());
}

void OutputFrame::TestOutput() {
    if (!PrepareTest()) return;
    if (!document_.Exists()) return ShowMissing(document_.Text());

    const auto send = [&] {
        return Required(bench_.Plugin().OutputInterface())
            .Output(document_.Text(), Group().Properties(), previousReference_->text());
    };
    if (Transfer(send)) LogSuccess();
}

}  // namespace corvana
