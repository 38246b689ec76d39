#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Geometry.h"

// A spatial index of items with an `x`, a `y`, a `width` and a `height`. An item is filed by where it stood when it
// was inserted, and one outside the area goes to the nearest edge cell.
template <class Item>
class QuadTree {
public:
    // A cell is only divided while both its sides are more than twice this.
    static constexpr int MINSIZE = 50;

    explicit QuadTree(const Rect& area) : root(area) {}

    void clear() { root.clear(); }
    void insert(Item& item) { root.insert(item, static_cast<int>(item.x), static_cast<int>(item.y)); }
    void remove(const Item& item) { root.remove(item); }

    // The items that may lie within the rectangle; the caller makes its own distance test. Ties between targets are
    // decided by this order: cells top-left, bottom-left, top-right, bottom-right, and within a cell as inserted.
    std::vector<Item*> search(const Rect& rect) const {
        std::vector<Item*> found;
        forEachIn(rect, [&](Item& item) { found.push_back(&item); });
        return found;
    }
    // The same without making a list. The visitor must not change the tree.
    void forEachIn(const Rect& rect, const auto& visit) const { root.search(rect, visit); }

private:
    // The cells are all made once. One that holds at most one item stands for an undivided leaf.
    struct Cell {
        explicit Cell(const Rect& area) : area(area) {
            if (area.width <= 2 * MINSIZE || area.height <= 2 * MINSIZE) return;
            const Point half{area.width / 2, area.height / 2};
            for (const Point corner : {Point{0, 0}, Point{0, half.y}, Point{half.x, 0}, half}) {
                quarters.emplace_back(Rect{area.x + corner.x, area.y + corner.y, half.x, half.y});
            }
        }

        void clear() {
            if (count == 0) return;
            count = 0;
            items.clear();
            for (Cell& quarter : quarters) quarter.clear();
        }

        void insert(Item& item, int x, int y) {
            ++count;
            if (quarters.empty()) return items.push_back(&item);
            const Point middle = area.centre();
            quarters[(x <= middle.x ? 0 : 2) + (y <= middle.y ? 0 : 1)].insert(item, x, y);
        }

        void remove(const Item& item) {
            if (count == 0) return;
            std::erase(items, &item);
            count = items.size();
            for (Cell& quarter : quarters) {
                quarter.remove(item);
                count += quarter.count;
            }
        }

        void search(const Rect& rect, const auto& visit) const {
            if (count == 0 || !rect.overlaps(area)) return;
            if (rect.contains(area)) {
                forEachItem(visit);
            } else if (count > 1 && !quarters.empty()) {
                for (const Cell& quarter : quarters) quarter.search(rect, visit);
            } else {
                forEachItem([&](Item& item) {
                    if (meets(item, rect)) visit(item);
                });
            }
        }

        void forEachItem(const auto& visit) const {
            if (count == 0) return;
            for (Item* item : items) visit(*item);
            for (const Cell& quarter : quarters) quarter.forEachItem(visit);
        }

        // The position is taken as the box's top-left corner, whatever the item's own hitbox does.
        static bool meets(const Item& item, const Rect& rect) {
            if (item.width == 0 && item.height == 0) return rect.contains(Point{item.x, item.y});
            return rect.overlaps({item.x, item.y, 1.0 * item.width, 1.0 * item.height});
        }

        Rect area;
        std::vector<Cell> quarters;
        std::vector<Item*> items;
        // The items here and in all the quarters.
        std::size_t count = 0;
    };

    Cell root;
};
