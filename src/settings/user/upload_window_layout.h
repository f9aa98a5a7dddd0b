/*
 * Binds the upload window's position, size, state, splitter distances and column widths to stored
 * keys, the single values with fixed defaults and the column widths with a default computed from
 * the index.
 */
#pragma once

#include "settings/model/setting.h"
#include "settings/user/long_list_setting.h"

namespace corvana {

/// How the upload window was left.
class UploadWindowLayout : public virtual SettingsObject {
public:
    LongSetting UploadFormTop{this, "UploadFormTop", 0};
    LongSetting UploadFormLeft{this, "UploadFormLeft", 0};
    LongSetting UploadFormHeight{this, "UploadFormHeight", 0};
    LongSetting UploadFormWidth{this, "UploadFormWidth", 0};
    LongSetting UploadFormState{this, "UploadFormState", 0};

    LongListSetting<2> UploadSplitterDistances{this, "UploadSplitterDistance"};
    LongListSetting<7> UploadColumnWidths{this, "UploadColumnWidth", DefaultUploadColumnWidth};

private:
    // Indexes count from zero: columns 4 and 6 start at 65, the other five at 0.
    static qint32 DefaultUploadColumnWidth(qint32 index) { return index == 4 || index == 6 ? 65 : 0; }
};

}  // namespace corvana
