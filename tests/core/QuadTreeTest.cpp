#include <gmock/gmock.h>

#include <span>

#include "core/Field.h"
#include "core/QuadTree.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Item {
    double x, y;
    int width = 20, height = 20;
};

QuadTree<Item> treeOf(std::span<Item> items) {
    QuadTree<Item> tree(field);
    for (Item& item : items) tree.insert(item);
    return tree;
}

TEST(QuadTree, GivesCellsInTheirFixedOrderAndACellInFilingOrder) {
    // The fraction is cut off, and the middle line belongs to the left.
    Item items[] = {{500, 400}, {500, 100}, {384.9, 400}, {50, 50}, {10, 10}};
    EXPECT_THAT(treeOf(items).search(field), ElementsAre(&items[3], &items[4], &items[2], &items[1], &items[0]));
}

TEST(QuadTree, ACoveredCellGivesAllItHoldsAndAPartlyCoveredOneTestsBoxesFromTheirTopLeft) {
    Item items[] = {{1000, 10}, {700, 30}};
    const QuadTree<Item> tree = treeOf(items);
    EXPECT_THAT(tree.search({672, 0, 96, 64}), ElementsAre(&items[0], &items[1]));
    EXPECT_THAT(tree.search({719, 49, 5, 5}), ElementsAre(&items[1]));
    EXPECT_THAT(tree.search({695, 25, 5, 5}), IsEmpty());
}

TEST(QuadTree, OnlyACellWithTwoItemsIsDivided) {
    // The first box reaches into the next cell, where it is found only while its own cell is undivided.
    Item items[] = {{90, 10}, {10, 10}};
    const Rect nextCell{96, 0, 50, 50};
    QuadTree<Item> tree = treeOf(items);
    EXPECT_THAT(tree.search(nextCell), IsEmpty());
    tree.remove(items[1]);
    EXPECT_THAT(tree.search(nextCell), ElementsAre(&items[0]));
    tree.clear();
    EXPECT_THAT(tree.search(field), IsEmpty());
}

}  // namespace
