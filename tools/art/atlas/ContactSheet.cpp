/*
 * Lays pictures out in rows on pages and draws each with its label and, if wanted, a cross at its
 * origin. Each picture becomes a cell that holds the part to show and its scale; paginate gives
 * the cells their places, and drawPage then paints them without moving anything. Cells point into
 * the caller's pictures, which must outlive them.
 */
#include "atlas/ContactSheet.h"

#include <algorithm>

#include "atlas/Pixels.h"

namespace art {
namespace {

constexpr double pageWidth = 1600, pageHeight = 1600;
constexpr double gap = 10, labelHeight = 18, letterWidth = 6.5, crossArm = 5;

struct Cell {
    const NamedPicture* named;
    // The part of the picture that is shown, in its own pixels.
    Vec2 shownCorner, shownSize;
    double scale;
    Vec2 place;

    // Includes the gap to the right and below. The label's width is an estimate from its length,
    // so a long name widens the cell of a small picture.
    Vec2 size() const {
        const double labelWidth = letterWidth * static_cast<double>(named->names.front().size());
        return {std::max(shownSize.x * scale, labelWidth) + gap, shownSize.y * scale + labelHeight + gap};
    }
};

Cell cellFor(const NamedPicture& named, const ContactSheet& sheet) {
    const Picture& picture = named.picture;
    const PixelRect area =
        named.trim == Trim::none ? PixelRect{0, 0, picture.width, picture.height} : paintedArea(picture);
    Vec2 from{1.0 * area.x, 1.0 * area.y}, to = from + Vec2{1.0 * area.width, 1.0 * area.height};
    // The shown part grows to take in an origin outside it, rounded outwards to whole pixels: -2.5
    // becomes -3 on the left.
    if (sheet.marksOrigins) {
        from = {std::min(from.x, std::floor(picture.origin.x)), std::min(from.y, std::floor(picture.origin.y))};
        to = {std::max(to.x, std::ceil(picture.origin.x)), std::max(to.y, std::ceil(picture.origin.y))};
    }
    // Dividing by the density shows pictures at their design size: at zoom 1, one of twice the
    // standard density is scaled by 0.5.
    return {&named, from, to - from, sheet.zoom * standardDensity / picture.density, {}};
}

std::vector<std::vector<Cell>> paginate(const std::vector<NamedPicture>& pictures, const ContactSheet& sheet) {
    std::vector<std::vector<Cell>> pages;
    Vec2 pen{gap, gap};
    double rowBottom = gap;
    for (const NamedPicture& named : pictures) {
        Cell cell = cellFor(named, sheet);
        // With the pen at 1500, a cell 120 wide would end at 1620, so it starts the next row. A
        // cell wider than the page stays at the start of its row.
        if (pen.x + cell.size().x > pageWidth) pen = {gap, rowBottom};
        // Pages break only at the start of a row, so a tall cell further along may pass
        // pageHeight; drawPage sizes the page by its cells.
        if (pages.empty() || (pen.x == gap && pen.y + cell.size().y > pageHeight)) {
            pages.emplace_back();
            pen.y = rowBottom = gap;
        }
        cell.place = pen;
        pages.back().push_back(cell);
        // Rounding up keeps the pen on whole pixels, so that pictures are not blurred by a
        // fractional place.
        pen.x += std::ceil(cell.size().x);
        rowBottom = std::max(rowBottom, pen.y + std::ceil(cell.size().y));
    }
    return pages;
}

void setColour(cairo_t* context, Colour colour) {
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
}

void drawPicture(cairo_t* context, const Cell& cell) {
    cairo_save(context);
    cairo_translate(context, cell.place.x, cell.place.y);
    cairo_scale(context, cell.scale, cell.scale);
    // Cairo applies the last transformation first: a pixel is moved by the shown corner, then
    // scaled, then carried to its place. The source is set afterwards because it takes the
    // transformation in force at that moment.
    cairo_translate(context, -cell.shownCorner.x, -cell.shownCorner.y);
    setSource(context, cell.named->picture);
    cairo_paint(context);
    cairo_restore(context);
}

void drawLabel(cairo_t* context, const Cell& cell, Colour ground) {
    // Green alone serves as the measure of brightness. The default ground has 168 / 255, about
    // 0.66, and so gets dark letters.
    setColour(context, ground.g < 0.4 ? Colour(0xFFFFFF) : inkColour);
    cairo_set_font_size(context, 12);
    cairo_move_to(context, cell.place.x, cell.place.y + cell.shownSize.y * cell.scale + labelHeight - 4);
    cairo_show_text(context, cell.named->names.front().c_str());
}

void markOrigin(cairo_t* context, const Cell& cell) {
    // The transformation was restored after the picture, so the origin is converted to page pixels
    // by hand and the cross keeps its size at any zoom.
    const Vec2 origin = cell.place + (cell.named->picture.origin - cell.shownCorner) * cell.scale;
    cairo_rectangle(context, origin.x - crossArm, origin.y - 0.5, 2 * crossArm, 1);
    cairo_rectangle(context, origin.x - 0.5, origin.y - crossArm, 1, 2 * crossArm);
    setColour(context, 0xFF00FF);
    cairo_fill(context);
}

Picture drawPage(const std::vector<Cell>& cells, const ContactSheet& sheet) {
    Vec2 extent;
    for (const Cell& cell : cells) {
        const Vec2 corner = cell.place + cell.size();
        extent = {std::max(extent.x, corner.x), std::max(extent.y, corner.y)};
    }
    Picture page = blankPicture(static_cast<int>(extent.x), static_cast<int>(extent.y));
    const PictureContext context = drawOn(page);
    setColour(context.get(), sheet.ground);
    cairo_paint(context.get());
    for (const Cell& cell : cells) {
        drawPicture(context.get(), cell);
        drawLabel(context.get(), cell, sheet.ground);
        if (sheet.marksOrigins) markOrigin(context.get(), cell);
    }
    return page;
}

}  // namespace

std::vector<Picture> ContactSheet::pages(const std::vector<NamedPicture>& pictures) const {
    std::vector<Picture> result;
    for (const std::vector<Cell>& cells : paginate(pictures, *this)) result.push_back(drawPage(cells, *this));
    return result;
}

}  // namespace art
