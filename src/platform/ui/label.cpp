/*
 * Turns a string into placed lines of coloured text and draws them. Build cuts the text into
 * colour runs and tokens, fills lines one after another at a given pixel size and converts the
 * result to UI units. LayoutAt chooses that pixel size, leaves out lines that are not to be shown,
 * places the rest in the rectangle and caches the result under a key. Setters raise version_
 * through Edited, which makes the next LayoutAt build again. Measuring and line breaking work in
 * window pixels, while the finished layout is in UI units, hence the divisions by ppu.
 */
#include "platform/ui/label.h"

#include "platform/engine.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Layout tolerates this many pixels of excess, so rounding does not wrap or shrink text that fits.
constexpr float kSlackPixels = 0.5f;

// A stretch of one run's text inside a word or a gap between words.
struct Segment {
    std::string text;
    int run;
};

// Where lines may break: between words, and around every CJK character.
struct Token {
    enum class Kind { word, space, newline };
    Kind kind;
    std::vector<Segment> segments;
};

// Characters of one kind join the token before them, except newlines, which stand alone, and words
// next to a CJK character. "ab 中c" gives "ab", a space, "中" and "c", so a line may break on either
// side of "中". A word that changes colour midway stays one token with two segments, so a colour
// change is no place to break.
std::vector<Token> Tokenize(const std::vector<TextMarkup::Run>& runs) {
    std::vector<Token> tokens;
    bool lastWasCjk = false;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& text = runs[static_cast<std::size_t>(r)].text;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t from = at;
            const char32_t c = Utf8::Next(text, at);
            if (c == '\r') {
                continue; // Windows line ends break once, at their '\n'
            }
            const std::string_view bytes(text.data() + from, at - from);
            const Token::Kind kind = c == '\n'                 ? Token::Kind::newline
                                     : (c == ' ' || c == '\t') ? Token::Kind::space
                                                               : Token::Kind::word;
            const bool cjk = Utf8::IsCjk(c);
            const bool joins = !tokens.empty() && tokens.back().kind == kind &&
                               kind != Token::Kind::newline &&
                               !(kind == Token::Kind::word && (cjk || lastWasCjk));
            if (!joins) {
                tokens.push_back({kind, {}});
            }
            auto& segments = tokens.back().segments;
            if (segments.empty() || segments.back().run != r) {
                segments.push_back({std::string(c == '\t' ? std::string_view(" ") : bytes), r});
            } else {
                segments.back().text += c == '\t' ? std::string_view(" ") : bytes;
            }
            lastWasCjk = cjk;
        }
    }
    return tokens;
}

// A line being filled, in pixels.
struct LineBuilder {
    struct Part {
        std::string text;
        int run;
        // Width of the part's whole text as last measured, so that growing the part adds only the
        // difference to the line.
        float width;
    };
    std::vector<Part> parts;
    float width = 0;
};

} // namespace

void Label::Edited() {
    // The new version must come before ApplySize: that asks for the layout, and under the old
    // version it could get the cached one made from the former settings.
    ++version_;
    Changed();
    ApplySize();
}

void Label::SetText(const std::string& text) {
    if (text != text_) {
        text_ = text;
        Edited();
    }
}

void Label::SetFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = std::max(0.0f, size);
        Edited();
    }
}

void Label::SetBold(bool bold) {
    if (bold != bold_) {
        bold_ = bold;
        Edited();
    }
}

void Label::SetAlignment(Alignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        Edited();
    }
}

void Label::SetVerticalAlignment(VerticalAlignment alignment) {
    if (alignment != verticalAlignment_) {
        verticalAlignment_ = alignment;
        Edited();
    }
}

void Label::SetOverflow(Overflow overflow) {
    if (overflow != overflow_) {
        overflow_ = overflow;
        Edited();
    }
}

void Label::SetWrap(bool wrap) {
    if (wrap != wrap_) {
        wrap_ = wrap;
        Edited();
    }
}

void Label::SetSpacingY(float spacing) {
    if (spacing != spacingY_) {
        spacingY_ = spacing;
        Edited();
    }
}

void Label::SetMaxLines(int lines) {
    if (lines != maxLines_) {
        maxLines_ = std::max(0, lines);
        Edited();
    }
}

void Label::SetMarkup(bool markup) {
    if (markup != markup_) {
        markup_ = markup;
        Edited();
    }
}

float Label::PixelsPerUnit() const {
    const SceneObject* object = Object();
    if (object == nullptr) {
        return 1;
    }
    float ppu = 0;
    // The nearest UiRoot with a scale other than 0 decides, so the label's own scaling below that
    // root does not change its layout. With no such root the label's own world scale is used, and
    // a result under 0.0001 becomes 1, because callers divide by it.
    for (const SceneObject* at = object; at != nullptr && ppu == 0; at = at->Parent()) {
        if (at->GetComponent<UiRoot>() != nullptr) {
            ppu = std::abs(at->WorldScale().y);
        }
    }
    if (ppu == 0) {
        ppu = std::abs(object->WorldScale().y);
    }
    return ppu < 1e-4f ? 1 : ppu;
}

TextExtent Label::Measure(const std::string& text, int pixelSize) const {
    return Engine::Exists() ? Engine::Current().GetBackend().MeasureText(text, pixelSize, bold_)
                            : Rasterizer::EstimateText(text, pixelSize);
}

const Label::TextLayout& Label::Layout() const {
    return LayoutAt(PixelsPerUnit());
}

void Label::MakeFit() {
    const TextLayout& layout = Layout();
    SetSize(layout.width, layout.height);
}

void Label::ApplySize() {
    // Nothing is resized until the label has an object and an engine. Awake and LateUpdate come
    // back here, so the size follows then, and also after the window scale changes.
    if (Object() == nullptr || !Engine::Exists()) {
        return;
    }
    if (overflow_ == Overflow::resizeFreely) {
        MakeFit();
    } else if (overflow_ == Overflow::resizeHeight) {
        SetSize(Width(), Layout().height);
    }
}

Label::TextLayout Label::Build(float ppu, int pixelSize) const {
    const std::vector<TextMarkup::Run> runs =
        markup_
            ? TextMarkup::Parse(text_)
            : (text_.empty() ? std::vector<TextMarkup::Run>{} : std::vector<TextMarkup::Run>{{text_, {}}});
    const bool wraps = wrap_ && overflow_ != Overflow::resizeFreely;
    // Infinity turns the wrap tests off, since no width exceeds it. With Width() 100 and ppu 1.5 a
    // line may take 150.5 pixels.
    const float maxWidth = wraps ? Width() * ppu + kSlackPixels : std::numeric_limits<float>::infinity();

    // The width the line would have with these segments added.
    const auto widthWith = [&](const LineBuilder& line, const std::vector<Segment>& segments) {
        float width = line.width;
        int lastRun = line.parts.empty() ? -1 : line.parts.back().run;
        std::string lastText = line.parts.empty() ? std::string() : line.parts.back().text;
        float lastWidth = line.parts.empty() ? 0 : line.parts.back().width;
        for (const Segment& segment : segments) {
            if (segment.run != lastRun) {
                lastRun = segment.run;
                lastText.clear();
                lastWidth = 0;
            }
            lastText += segment.text;
            // Text is measured together with what its part already holds, because the widths of
            // single letters need not add up to the width of the word. If "ab" is 20 pixels and
            // "abc" is 29, adding "c" counts 9.
            const float measured = static_cast<float>(Measure(lastText, pixelSize).width);
            width += measured - lastWidth;
            lastWidth = measured;
        }
        return width;
    };
    const auto add = [&](LineBuilder& line, const std::vector<Segment>& segments) {
        for (const Segment& segment : segments) {
            if (line.parts.empty() || line.parts.back().run != segment.run) {
                line.parts.push_back({segment.text, segment.run, 0});
            } else {
                line.parts.back().text += segment.text;
            }
            auto& part = line.parts.back();
            const float measured = static_cast<float>(Measure(part.text, pixelSize).width);
            line.width += measured - part.width;
            part.width = measured;
        }
    };

    std::vector<LineBuilder> lines;
    if (!runs.empty()) {
        lines.emplace_back();
    }
    bool paragraphStart = true;
    std::vector<Segment> pendingSpace;
    for (const Token& token : Tokenize(runs)) {
        if (token.kind == Token::Kind::newline) {
            lines.emplace_back();
            paragraphStart = true;
            pendingSpace.clear();
            continue;
        }
        if (token.kind == Token::Kind::space) {
            // Spaces wait here until a word follows. They then count in that word's fit, are left
            // out if it moves to a new line, and are not drawn at the end of a paragraph.
            pendingSpace.insert(pendingSpace.end(), token.segments.begin(), token.segments.end());
            continue;
        }
        std::vector<Segment> candidate =
            lines.back().parts.empty() && !paragraphStart ? std::vector<Segment>{} : pendingSpace;
        pendingSpace.clear();
        candidate.insert(candidate.end(), token.segments.begin(), token.segments.end());
        if (!lines.back().parts.empty() && widthWith(lines.back(), candidate) > maxWidth) {
            lines.emplace_back();
            candidate = token.segments;
        }
        if (lines.back().parts.empty() && widthWith(lines.back(), candidate) > maxWidth) {
            // A word wider than the line is broken between characters.
            for (const Segment& segment : candidate) {
                for (std::size_t at = 0; at < segment.text.size();) {
                    const std::size_t from = at;
                    Utf8::Next(segment.text, at);
                    const std::vector<Segment> one{{segment.text.substr(from, at - from), segment.run}};
                    // An empty line takes a character whatever its width, so a rectangle of width
                    // 0 gives one character per line with no empty line before the first.
                    if (!lines.back().parts.empty() && widthWith(lines.back(), one) > maxWidth) {
                        lines.emplace_back();
                    }
                    add(lines.back(), one);
                }
            }
        } else {
            add(lines.back(), candidate);
        }
        paragraphStart = false;
    }

    TextLayout layout;
    layout.pixelSize = pixelSize;
    layout.fontSize = static_cast<float>(pixelSize) / ppu;
    // Measuring the empty string sets the least height and ascent, so a blank line keeps its room.
    // Taller pieces raise both for all lines alike.
    const TextExtent plain = Measure(std::string(), pixelSize);
    float lineHeight = static_cast<float>(plain.height);
    float baseline = static_cast<float>(plain.ascent);
    for (const LineBuilder& built : lines) {
        Line line;
        line.width = built.width / ppu;
        float x = 0;
        for (const auto& part : built.parts) {
            const TextExtent extent = Measure(part.text, pixelSize);
            lineHeight = std::max(lineHeight, static_cast<float>(extent.height));
            baseline = std::max(baseline, static_cast<float>(extent.ascent));
            Piece piece;
            piece.text = part.text;
            piece.color = runs[static_cast<std::size_t>(part.run)].color;
            piece.x = x / ppu;
            piece.width = part.width / ppu;
            piece.drop = static_cast<float>(extent.ascent); // until the line's baseline is known
            x += part.width;
            line.pieces.push_back(std::move(piece));
        }
        layout.lines.push_back(std::move(line));
    }
    layout.lineHeight = lineHeight / ppu;
    // Every piece's baseline sits below the line's top by the tallest ascent.
    for (Line& line : layout.lines) {
        for (Piece& piece : line.pieces) {
            // Until now drop held the piece's ascent in pixels. With a baseline of 30, pieces with
            // ascents 30 and 24 get drops of 0 and 6 pixels, so their letters stand on one line.
            piece.drop = (baseline - piece.drop) / ppu;
        }
    }
    return layout;
}

const Label::TextLayout& Label::LayoutAt(float ppu) const {
    const bool sizeIn = overflow_ != Overflow::resizeFreely;
    // Sizes that the layout itself decides stay out of the key as 0: both in resizeFreely, the
    // height in resizeHeight. Otherwise the SetSize that follows in ApplySize would make the
    // layout stale at once. version_ starts at 1 and a fresh key at 0, so the first call builds.
    const Key key{version_,
                  ppu,
                  sizeIn ? Width() : 0,
                  overflow_ == Overflow::resizeHeight || !sizeIn ? 0 : Height(),
                  PivotX(),
                  PivotY()};
    if (key == key_) {
        return layout_;
    }
    key_ = key;
    const float spacing = spacingY_;
    const auto blockHeight = [&](const TextLayout& layout, std::size_t lines, float scale) {
        return lines == 0 ? 0.0f
                          : static_cast<float>(lines) * layout.lineHeight +
                                static_cast<float>(lines - 1) * spacing * scale;
    };
    const auto blockWidth = [](const TextLayout& layout) {
        float width = 0;
        for (const Line& line : layout.lines) {
            width = std::max(width, line.width);
        }
        return width;
    };
    // Font size 32 at ppu 1.3 is 41.6 pixels and rounds to 42, so the drawn size in UI units can
    // differ a little from the label's. It is at least 1 because it is a divisor below.
    const int fullSize = std::max(1, static_cast<int>(std::lround(fontSize_ * ppu)));
    TextLayout layout = Build(ppu, fullSize);
    if (overflow_ == Overflow::shrinkContent) {
        const float slack = kSlackPixels / ppu;
        const auto fits = [&](const TextLayout& candidate) {
            // Spacing shrinks with the text: at 20 pixels out of 40, a spacing of 10 counts as 5.
            const float scale = static_cast<float>(candidate.pixelSize) / static_cast<float>(fullSize);
            return (maxLines_ == 0 || candidate.lines.size() <= static_cast<std::size_t>(maxLines_)) &&
                   blockWidth(candidate) <= Width() + slack &&
                   blockHeight(candidate, candidate.lines.size(), scale) <= Height() + slack;
        };
        if (!fits(layout)) {
            // The largest whole pixel size that fits, found by halving; size 1 when none does.
            int low = 1;
            int high = fullSize - 1;
            TextLayout best = Build(ppu, 1);
            while (low < high) {
                // Rounds up so that low = middle makes progress; with low 5 and high 6, rounding
                // down would give 5 again and the loop would not end. From a full size of 32 the
                // first try is 16, then 24 if that fits or 8 if it does not. The search relies on
                // larger sizes not fitting once a smaller one fails.
                const int middle = (low + high + 1) / 2;
                TextLayout candidate = Build(ppu, middle);
                if (fits(candidate)) {
                    low = middle;
                    best = std::move(candidate);
                } else {
                    high = middle - 1;
                }
            }
            if (best.pixelSize != low) {
                best = Build(ppu, low);
            }
            layout = std::move(best);
        }
    }
    const float scale = static_cast<float>(layout.pixelSize) / static_cast<float>(fullSize);
    std::size_t keep = layout.lines.size();
    if (maxLines_ > 0) {
        keep = std::min(keep, static_cast<std::size_t>(maxLines_));
    }
    if (overflow_ == Overflow::clampContent) {
        while (keep > 1 && blockHeight(layout, keep, scale) > Height() + kSlackPixels / ppu) {
            --keep;
        }
    }
    layout.lines.resize(keep);
    layout.width = blockWidth(layout);
    layout.height = blockHeight(layout, keep, scale);

    // Placement inside the rectangle; the resize modes place against the size they are about to take.
    Rect rect = LocalRect();
    if (overflow_ == Overflow::resizeFreely) {
        rect = {-PivotX() * layout.width, -PivotY() * layout.height, layout.width, layout.height};
    } else if (overflow_ == Overflow::resizeHeight) {
        rect = {rect.x, -PivotY() * layout.height, rect.w, layout.height};
    }
    float top = rect.y + rect.h;
    if (verticalAlignment_ == VerticalAlignment::middle) {
        // y points up and the lines go down from top: with rect.y -50, rect.h 100 and a text 60
        // high, top is 30 and the text ends at -30.
        top = rect.y + rect.h / 2 + layout.height / 2;
    } else if (verticalAlignment_ == VerticalAlignment::bottom) {
        top = rect.y + layout.height;
    }
    for (Line& line : layout.lines) {
        line.top = top;
        line.x = alignment_ == Alignment::left     ? rect.x
                 : alignment_ == Alignment::center ? rect.x + (rect.w - line.width) / 2
                                                   : rect.x + rect.w - line.width;
        top -= layout.lineHeight + spacing * scale;
    }
    layout_ = std::move(layout);
    return layout_;
}

void Label::Draw(WidgetDrawer& drawer) const {
    const float ppu = drawer.PixelsPerUnit();
    const TextLayout& layout = LayoutAt(ppu);
    if (!Engine::Exists()) {
        return;
    }
    Backend& backend = Engine::Current().GetBackend();
    const Color& own = GetColor();
    for (const Line& line : layout.lines) {
        for (const Piece& piece : line.pieces) {
            if (!piece.texture) {
                // Pictures are rendered at the first draw and kept in the mutable piece until the
                // layout is rebuilt. A piece that gets no picture is passed over and tried again
                // at the next Draw.
                piece.texture = backend.RenderText(piece.text, layout.pixelSize, bold_);
                if (!piece.texture) {
                    continue;
                }
            }
            const float w = static_cast<float>(piece.texture->Width()) / ppu;
            const float h = static_cast<float>(piece.texture->Height()) / ppu;
            const float top = line.top - piece.drop;
            // A colour code replaces the tint, but its alpha is still multiplied by the widget's,
            // so a fading label fades its coloured pieces too: 0.5 times 0.5 gives 0.25.
            const Color color =
                piece.color ? Color{piece.color->r, piece.color->g, piece.color->b, piece.color->a * own.a}
                            : own;
            drawer.PixelQuad({line.x + piece.x, top - h, w, h}, piece.texture, color);
        }
    }
}

} // namespace platform
