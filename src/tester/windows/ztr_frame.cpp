/*
 * Runs the plug-in's browse with the values on the frame and shows what comes back. The entry mode
 * decides whether the visible value is typed or picked from a list, the hidden value mode whether
 * a hidden value goes along. Typed results return to the text boxes. Otherwise they fill the list,
 * and a later pick there looks up its hidden value in hiddenValues_.
 */
#include "tester/windows/ztr_frame.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "platform/error.h"
#include "tester/windows/bench.h"
#include "tester/windows/controls.h"
#include "tester/windows/form_code.h"

namespace corvana {

ZTRFrame::ZTRFrame(Bench& bench, QWidget* parent)
    : GroupFrame(bench, GroupIndex::ZTRBrowse, "ZTR_Frame", "ZTR Browse", parent) {
    // Made in the order in which Tab visits them.
    QPushButton* test = NewButton("BrowseField_Button", "Test ZTR &Browse", [this] { TestBrowse(); });
    visibleValue_ = new QStackedWidget(this);
    visibleText_ = Named<QLineEdit>("VisibleValue_TextBox", visibleValue_);
    visibleList_ = Named<QComboBox>("VisibleValue_ComboBox", visibleValue_);
    hiddenText_ = Named<QLineEdit>("HiddenValue_TextBox", this);

    visibleValue_->addWidget(visibleText_);
    visibleValue_->addWidget(visibleList_);
    visibleValue_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LayOut({test, Named<QLabel>("VisibleValue_Label", "User Visible Value", this), visibleValue_,
            Named<QLabel>("HiddenValue_Label", "Hidden Value", this), hiddenText_});

    const auto showHiddenValue = [this](int position) {
        // The list may have more items than there are hidden values. Picking one of the surplus
        // items leaves the hidden box as it was.
        if (position >= 0 && position < hiddenValues_.size()) hiddenText_->setText(hiddenValues_[position]);
    };
    // The signal activated comes from a choice by the user, not from filling the list in code, so
    // OfferChoices doesn't touch the hidden box.
    connect(visibleList_, &QComboBox::activated, this, showHiddenValue);
}

void ZTRFrame::TestBrowse() {
    if (PrepareTest()) bench_.CallPlugin([&] { Browse(Required(bench_.Plugin().ZTRInterface())); });
}

void ZTRFrame::Browse(IZTRBrowse& browser) {
    PluginPropertyList& properties = Group().Properties();
    const bool typed = browser.EntryMode(properties) == TypedEntry;
    visibleValue_->setCurrentWidget(typed ? static_cast<QWidget*>(visibleText_) : visibleList_);
    // The plug-in gets a list of one item, the current value, and that item may be an empty
    // string.
    QStringList visibleValues{typed ? visibleText_->text() : visibleList_->currentText()};

    const bool withHidden = browser.HiddenValueMode(properties) == WithHiddenValue;
    QStringList hiddenValues;
    if (withHidden) hiddenValues.append(hiddenText_->text());

    browser.Browse(properties, visibleValues, hiddenValues);
    if (!typed) return OfferChoices(visibleValues, hiddenValues);
    // An empty list is no error here: value(0) then gives an empty string, which clears the box.
    visibleText_->setText(visibleValues.value(0));
    hiddenText_->setText(withHidden ? hiddenValues.value(0) : QString());
}

void ZTRFrame::OfferChoices(const QStringList& visibleValues, const QStringList& hiddenValues) {
    Form_Code::FillComboBox(*visibleList_, visibleValues, true, false);
    hiddenValues_.clear();
    for (qsizetype i = 0; i < std::min(visibleValues.size(), hiddenValues.size()); ++i) {
        // Positions must match a list without blank items, so the partner of a blank value is
        // dropped. Visible values A, blank, B with hidden values 1, 2, 3 leave 1 and 3, and B at
        // position 1 finds 3.
        if (!visibleValues[i].isEmpty()) hiddenValues_.append(hiddenValues[i]);
    }
}

}  // namespace corvana
