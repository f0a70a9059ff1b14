/*
 * Drives a doubly linked list by position: building it from both ends and around a known element,
 * removing, searching, copying and appending it to itself. The expectations compare whole walks,
 * one from the head and one from the tail, since a node linked wrongly in one direction can still
 * read correctly in the other.
 */
#include "core/CList.h"
#include "core/CPoint.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> Forward(const CList<int>& list) {
    std::vector<int> v;
    // GetNext hands back the element and moves pos on, so the loop needs no step of its own. An
    // empty list starts with a null position and gives an empty vector.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        v.push_back(list.GetNext(pos));
    }
    return v;
}

std::vector<int> Backward(const CList<int>& list) {
    std::vector<int> v;
    for (POSITION pos = list.GetTailPosition(); pos;) {
        v.push_back(list.GetPrev(pos));
    }
    return v;
}

TEST(CList, InsertAndRemoveKeepBothDirectionsLinked) {
    CList<int> list;
    POSITION p2 = list.AddTail(2);
    list.AddHead(1);
    POSITION p4 = list.AddTail(4);
    list.InsertBefore(p4, 3);
    list.InsertAfter(p4, 5);
    list.InsertBefore(nullptr, 0); // no position: at the head
    list.InsertAfter(nullptr, 6);  // and at the tail
    EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Backward(list), (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));

    // p2 must still name the element 2 after the inserts around it. With 2, 0 and 6 gone, 1, 3, 4,
    // 5 are left for RemoveHead and RemoveTail.
    list.RemoveAt(p2);
    list.RemoveAt(list.GetHeadPosition());
    list.RemoveAt(list.GetTailPosition());
    EXPECT_EQ(list.RemoveHead(), 1);
    EXPECT_EQ(list.RemoveTail(), 5);
    EXPECT_EQ(Forward(list), (std::vector<int>{3, 4}));
    EXPECT_EQ(Backward(list), (std::vector<int>{4, 3}));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(CList, FindAndFindIndex) {
    CList<CPoint> list;
    list.AddTail(CPoint(1, 1));
    POSITION second = list.AddTail(CPoint(2, 2));
    POSITION third = list.AddTail(CPoint(1, 1));
    EXPECT_EQ(list.Find(CPoint(2, 2)), second);
    // The search begins after the given position: the head equals (1, 1) too, yet the third
    // element is expected.
    EXPECT_EQ(list.Find(CPoint(1, 1), list.GetHeadPosition()), third);
    EXPECT_EQ(list.Find(CPoint(9, 9)), nullptr);
    EXPECT_EQ(list.FindIndex(1), second);
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
}

TEST(CList, CopiesAndSelfAppendTakeEachElementOnce) {
    CList<int> list;
    list.AddTail(1);
    list.AddTail(2);
    // The append has to stop at the elements present when it began, or it would chase its own
    // additions.
    list.AddTail(list);
    EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 1, 2}));

    CList<int> copy(list);
    copy.RemoveHead();
    EXPECT_EQ(list.GetCount(), 4);
    list = copy;
    // Through a reference, so that clang does not flag the self-assignment under test.
    const CList<int>& self = list;
    // An assignment that empties its target before reading the source would lose all three
    // elements here.
    list = self;
    EXPECT_EQ(Forward(list), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(Backward(list), (std::vector<int>{2, 1, 2}));
}

} // namespace
