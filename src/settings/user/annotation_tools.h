/*
 * Declares the stored look of the ellipse, freehand, highlight, line, rectangle, stamp, sticky and
 * text tools, one setting per key with its default. `tools_` comes before the settings and
 * encloses those declared after it once they have all been constructed, so the order of
 * declaration matters. Most settings live in the section that AnnotationsSection() names, which is
 * what export and import merge between two stores; the last eight of the text tool do not. An
 * import changes the stored section, and a call to LoadAnnotations then brings the values into
 * these members.
 */
#pragma once

#include "settings/model/setting.h"
#include "settings/user/section_layout.h"

namespace corvana {

/// The preferences of the viewer's annotation tools. One that cannot be read does not fail the load of the rest.
class AnnotationTools : public virtual SectionLayout {
    // Colours are 0xBBGGRR.
    static constexpr qint32 Red = 0x0000FF;
    // The green and red bytes are full and the blue one is empty, which is yellow in this byte
    // order; read as 0xRRGGBB the same number would be cyan.
    static constexpr qint32 Yellow = 0x00FFFF;
    // Blue has the highest byte, so 0xFF0000 is blue here and not red as in web notation.
    static constexpr qint32 Blue = 0xFF0000;
    static constexpr qint32 White = 0xFFFFFF;

    // Initialised before the settings below, because members are built in the order of their
    // declaration. The lambda holds `this` and reaches CopyTools when the step runs, so creating
    // it touches none of the settings, which do not exist yet.
    CopyStep tools_{this, [this](SettingsObject& source) { CopyTools(source); }};

public:
    // The options name the section. A new tool setting needs the same option to travel with an
    // export; without it the setting stays with the eight at the end of the text tool.
    LongSetting EllipseToolBackStyle{this, "EllipseTool_BackStyle", 2, {.section = AnnotationsSection()}};
    LongSetting EllipseToolFillColour{this, "EllipseTool_FillColour", White, {.section = AnnotationsSection()}};
    LongSetting EllipseToolPenColour{this, "EllipseTool_PenColour", Blue, {.section = AnnotationsSection()}};
    LongSetting EllipseToolPenSize{this, "EllipseTool_PenSize", 1, {.section = AnnotationsSection()}};

    LongSetting FreehandPenColour{this, "Freehand_PenColour", Red, {.section = AnnotationsSection()}};
    LongSetting FreehandPenFillStyle{this, "Freehand_PenFillStyle", 5513, {.section = AnnotationsSection()}};
    LongSetting FreehandPenSize{this, "Freehand_PenSize", 1, {.section = AnnotationsSection()}};

    LongSetting HighlightPenColour{this, "Highlight_PenColour", Red, {.section = AnnotationsSection()}};
    LongSetting HighlightPenFillStyle{this, "Highlight_PenFillStyle", 5509, {.section = AnnotationsSection()}};
    // By default the highlighter shares the freehand pen's red, but has size 40 where the other
    // tools start with 1.
    LongSetting HighlightPenSize{this, "Highlight_PenSize", 40, {.section = AnnotationsSection()}};

    LongSetting LineToolPenColour{this, "LineTool_PenColour", Red, {.section = AnnotationsSection()}};
    LongSetting LineToolPenFillStyle{this, "LineTool_PenFillStyle", 5000, {.section = AnnotationsSection()}};
    LongSetting LineToolPenSize{this, "LineTool_PenSize", 1, {.section = AnnotationsSection()}};
    LongSetting LineToolPenStyle{this, "LineTool_PenStyle", 5000, {.section = AnnotationsSection()}};

    LongSetting RectangleToolBackStyle{this, "RectangleTool_BackStyle", 2, {.section = AnnotationsSection()}};
    LongSetting RectangleToolFillColour{this, "RectangleTool_FillColour", Yellow, {.section = AnnotationsSection()}};
    LongSetting RectangleToolPenColour{this, "RectangleTool_PenColour", White, {.section = AnnotationsSection()}};
    LongSetting RectangleToolPenSize{this, "RectangleTool_PenSize", 1, {.section = AnnotationsSection()}};

    LongSetting StampToolBackColour{this, "StampTool_BackColour", White, {.section = AnnotationsSection()}};
    LongSetting StampToolBackStyle{this, "StampTool_BackStyle", 2, {.section = AnnotationsSection()}};
    BoolSetting StampToolFontBold{this, "StampTool_FontBold", false, {.section = AnnotationsSection()}};
    BoolSetting StampToolFontItalic{this, "StampTool_FontItalic", false, {.section = AnnotationsSection()}};
    TextSetting StampToolFontName{this, "StampTool_FontName", "Arial", {.section = AnnotationsSection()}};
    LongSetting StampToolFontSize{this, "StampTool_FontSize", 24, {.section = AnnotationsSection()}};
    BoolSetting StampToolFontStrikethrough{
        this, "StampTool_FontStrikethrough", false, {.section = AnnotationsSection()}};
    BoolSetting StampToolFontUnderline{this, "StampTool_FontUnderline", false, {.section = AnnotationsSection()}};
    LongSetting StampToolPenColour{this, "StampTool_PenColour", White, {.section = AnnotationsSection()}};
    LongSetting StampToolPenSize{this, "StampTool_PenSize", 1, {.section = AnnotationsSection()}};
    /// The most recent text comes first.
    SlotArray<TextSetting, 30> StampToolRecentText{this, "StampTool_Text", "",
                                                   [this](qint32 index) { return StampTextOptions(index); }};
    LongSetting StampToolTextColour{this, "StampTool_TextColour", Blue, {.section = AnnotationsSection()}};

    LongSetting StickyBackColour{this, "Sticky_BackColour", White, {.section = AnnotationsSection()}};
    BoolSetting StickyFontBold{this, "Sticky_FontBold", false, {.section = AnnotationsSection()}};
    BoolSetting StickyFontItalic{this, "Sticky_FontItalic", false, {.section = AnnotationsSection()}};
    TextSetting StickyFontName{this, "Sticky_FontName", "Arial", {.section = AnnotationsSection()}};
    LongSetting StickyFontSize{this, "Sticky_FontSize", 24, {.section = AnnotationsSection()}};
    BoolSetting StickyFontStrikethrough{this, "Sticky_FontStrikethrough", false, {.section = AnnotationsSection()}};
    BoolSetting StickyFontUnderline{this, "Sticky_FontUnderline", false, {.section = AnnotationsSection()}};
    LongSetting StickyPenColour{this, "Sticky_PenColour", White, {.section = AnnotationsSection()}};
    LongSetting StickyPenSize{this, "Sticky_PenSize", 1, {.section = AnnotationsSection()}};
    LongSetting StickyTextColour{this, "Sticky_TextColour", Blue, {.section = AnnotationsSection()}};

    LongSetting TextToolBackColour{this, "TextTool_BackColour", White, {.section = AnnotationsSection()}};
    LongSetting TextToolBackStyle{this, "TextTool_BackStyle", 3, {.section = AnnotationsSection()}};
    // The last text tool setting in the annotations section. Bold therefore travels with an
    // export, together with the back colour and back style, while the italic flag, font name and
    // text colour stay behind.
    BoolSetting TextToolFontBold{this, "TextTool_FontBold", false, {.section = AnnotationsSection()}};
    // These eight never moved out of [Settings], so they are neither exported nor imported.
    BoolSetting TextToolFontItalic{this, "TextTool_FontItalic", false};
    TextSetting TextToolFontName{this, "TextTool_FontName", "Arial"};
    LongSetting TextToolFontSize{this, "TextTool_FontSize", 24};
    BoolSetting TextToolFontStrikethrough{this, "TextTool_FontStrikethrough", false};
    BoolSetting TextToolFontUnderline{this, "TextTool_FontUnderline", false};
    LongSetting TextToolPenColour{this, "TextTool_PenColour", White};
    LongSetting TextToolPenSize{this, "TextTool_PenSize", 1};
    LongSetting TextToolTextColour{this, "TextTool_TextColour", Blue};

    /// Both change memory alone. A text that is in the list already, in any letter case, moves to the front.
    void AddStampToolRecentText(const QString& newText);
    /// Drops the first text, or all.
    void ClearStampToolRecentText(bool onlySelected);

    /// Reads the tools again, from wherever the file has them now.
    bool LoadAnnotations();
    /// Both merge one [Annotations] section into the other, verbatim. LoadAnnotations takes up what was imported.
    bool ExportAnnotationsTo(const std::shared_ptr<SettingsStore_Class>& targetStore) const;
    bool ImportAnnotationsFrom(const std::shared_ptr<SettingsStore_Class>& sourceStore);

protected:
    // The call stands in the constructor body because the settings declared below `tools_` have
    // all been constructed by then. A new setting belongs below `tools_` to count among its later
    // members.
    AnnotationTools() { tools_.EncloseLaterMembers(); }

    /// From the cache, once the tools have been saved to their own section.
    void RemoveLegacyAnnotationKeys();

private:
    void CopyTools(SettingsObject& source);
    bool SaveLoadAnnotations(Direction direction, const AnnotationTools& source);

    // Gives one slot of StampToolRecentText its options. The array asks through a lambda with the
    // slot's index, so slots can differ by position, unlike the other settings, whose options are
    // fixed where they are declared.
    TextSetting::Options StampTextOptions(qint32 index);
    QString ReadStampText(qint32 index) const;
    QStringList StampTexts() const;
    void HoldStampTexts(const QStringList& texts);
};

}  // namespace corvana
