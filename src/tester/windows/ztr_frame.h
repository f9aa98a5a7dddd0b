#pragma once

#include "tester/windows/group_frame.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace corvana {

/// The test of a field browse, with the visible value typed or picked from a list.
class ZTRFrame final : public GroupFrame {
public:
    ZTRFrame(Bench& bench, QWidget* parent);

private:
    void TestBrowse();
    void Browse(IZTRBrowse& browser);
    void OfferChoices(const QStringList& visibleValues, const QStringList& hiddenValues);

    QStackedWidget* visibleValue_;
    QLineEdit* visibleText_;
    QComboBox* visibleList_;
    QLineEdit* hiddenText_;
    QStringList hiddenValues_;  ///< Parallel to the items of the list, but it may be shorter.
};

}  // namespace corvana
