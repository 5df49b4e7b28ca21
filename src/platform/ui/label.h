#pragma once

#include "platform/render/rasterizer.h"
#include "platform/render/texture.h"
#include "platform/ui/text_markup.h"
#include "platform/ui/widget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A widget showing text: UTF-8 with colour mark-up, lines broken at "\n" and (when asked) wrapped to the
// widget's width, aligned inside the widget's rectangle. Text is rendered at the pixel size it is drawn at,
// so it stays sharp at any window size; the widget's colour tints the text outside colour codes.
class Label : public Widget {
public:
    // What happens when the text does not fit the rectangle.
    enum class Overflow {
        shrinkContent, // the text is drawn smaller until it fits (never larger than the font size)
        clampContent,  // lines below the rectangle are left out
        resizeFreely,  // the widget takes the size of the text, lines are not wrapped
        resizeHeight,  // the width stays, lines wrap and the height follows the text
    };
    // Where each line sits across the rectangle, and where the block of lines sits up and down.
    enum class Alignment { left, center, right };
    enum class VerticalAlignment { top, middle, bottom };

    // One stretch of a line in one colour, in the widget's local UI units.
    struct Piece {
        std::string text;
        std::optional<Color> color; // none: the widget's colour
        float x = 0;                // left edge relative to the line's start
        float width = 0;
        float drop = 0; // from the line's top down to the top of its picture (fonts differ in ascent)
        mutable std::shared_ptr<const Texture> texture;
    };
    // One line of pieces, placed in the rectangle.
    struct Line {
        std::vector<Piece> pieces;
        float x = 0;   // left edge in the widget's local space
        float top = 0; // top of the line in the widget's local space
        float width = 0;
    };
    // The text as laid out for drawing.
    struct TextLayout {
        std::vector<Line> lines;
        int pixelSize = 0;  // the font size drawn, in window pixels
        float fontSize = 0; // the same in UI units, smaller than the label's when shrunk
        float width = 0;    // the printed size in UI units
        float height = 0;
        float lineHeight = 0;
    };

    // The text shown, UTF-8 with colour codes.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // Font size (the em height) in UI units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    // Whether the bold face is used.
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    // Centred both ways by default.
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    VerticalAlignment GetVerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(VerticalAlignment alignment);
    // shrinkContent by default.
    Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow overflow);
    // Whether lines wrap at the widget's width (not in resizeFreely); on by default.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    // Extra room between lines in UI units.
    float SpacingY() const { return spacingY_; }
    void SetSpacingY(float spacing);
    // At most this many lines (0: any); further lines are left out, or shrunk into view in shrinkContent.
    int MaxLines() const { return maxLines_; }
    void SetMaxLines(int lines);
    // Whether colour codes are read (on by default) or shown as they are.
    bool Markup() const { return markup_; }
    void SetMarkup(bool markup);

    // The laid-out text at the present window size, brought up to date first.
    const TextLayout& Layout() const;
    // The printed text's size in UI units.
    float PrintedWidth() const { return Layout().width; }
    float PrintedHeight() const { return Layout().height; }
    // Sizes the widget to its text now (the resize modes do this by themselves every frame).
    void MakeFit();

    // Adds one quad per piece, each a picture rendered at the drawn pixel size (and kept until it changes).
    void Draw(WidgetDrawer& drawer) const override;

protected:
    void Awake() override { ApplySize(); }
    void LateUpdate() override { ApplySize(); }

private:
    void Edited();
    // Resizes the widget in the resize modes.
    void ApplySize();
    // Window pixels per UI unit: the scale of the UI root above the label.
    float PixelsPerUnit() const;
    const TextLayout& LayoutAt(float pixelsPerUnit) const;
    TextLayout Build(float pixelsPerUnit, int pixelSize) const;
    TextExtent Measure(const std::string& text, int pixelSize) const;

    std::string text_;
    float fontSize_ = 32;
    bool bold_ = false;
    Alignment alignment_ = Alignment::center;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::middle;
    Overflow overflow_ = Overflow::shrinkContent;
    bool wrap_ = true;
    float spacingY_ = 0;
    int maxLines_ = 0;
    bool markup_ = true;

    // What the cached layout was made from.
    struct Key {
        std::uint64_t version = 0;
        float pixelsPerUnit = 0;
        float width = 0;
        float height = 0;
        float pivotX = 0;
        float pivotY = 0;
        bool operator==(const Key&) const = default;
    };
    std::uint64_t version_ = 1;
    mutable Key key_;
    mutable TextLayout layout_;
};

} // namespace platform
