#include "settings/jobs/job_image_enhancement.h"

#include <algorithm>

namespace corvana {

qint32 JobImageEnhancement::IEDeskewTypeIndex() const {
    static const QStringList typesByIndex{"Normal",          "Adjust Size",       "Preserve Crop",
                                          "Preserve Resize", "Preserve Resample", "Preserve PicResize"};
    // "Fax" is deskewed like "Normal".
    return std::max(0, static_cast<qint32>(typesByIndex.indexOf(IEDeskewType())));
}

}  // namespace corvana
