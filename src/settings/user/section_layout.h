#pragma once

#include <functional>

#include "settings/model/settings_object.h"

namespace corvana {

/// Older files keep the job buttons and the annotation tools in [Settings]. They are read wherever the file has them,
/// and always written to sections of their own.
class SectionLayout : public virtual SettingsObject {
public:
    void SetAutoLoad(bool on) override;
    void SetAutoSave(bool on) override;

    QString SectionName() const override { return "Settings"; }

protected:
    static constexpr char JobButtonsSectionName[] = "Job Buttons";
    static constexpr char AnnotationsSectionName[] = "Annotations";

    struct Layout {
        bool useJobButtonsSection = false;
        bool useAnnotationsSection = false;
    };
    static constexpr Layout CurrentLayout{true, true};

    Layout LayoutInUse() const { return layout_; }

    /// For a setting's `section`.
    std::function<QString()> JobButtonsSection() const;
    std::function<QString()> AnnotationsSection() const;

private:
    Layout layout_;
};

}  // namespace corvana
