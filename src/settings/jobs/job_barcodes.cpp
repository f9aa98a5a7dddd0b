#include "settings/jobs/job_barcodes.h"

#include <algorithm>

namespace corvana {

QString JobBarcodes::NextIdentifier(QString digits) {
    const auto isDigit = [](QChar each) { return each >= u'0' && each <= u'9'; };
    if (digits.isEmpty() || !std::ranges::all_of(digits, isDigit)) throw Errors::TypeMismatch();

    // Digit by digit, since an identifier may be longer than any type of number.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != u'9') {
            ++digit->unicode();
            return digits;
        }
        *digit = u'0';
    }
    return digits.prepend(u'1');
}

}  // namespace corvana
