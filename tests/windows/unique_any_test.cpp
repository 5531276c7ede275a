#include "windows/unique_any.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> g_closed;
void CloseFake(int handle) { g_closed.push_back(handle); }
// -1 is "no handle", as INVALID_HANDLE_VALUE is for files; 0 is a real one.
using UniqueFake = UniqueAny<int, &CloseFake, -1>;

class UniqueAnyTest : public ::testing::Test {
protected:
    void SetUp() override { g_closed.clear(); }
};

TEST_F(UniqueAnyTest, ClosesOnceAtEndOfScopeAndNeverTheSentinel) {
    {
        UniqueFake zero(0);
        UniqueFake none;
        EXPECT_TRUE(zero.IsValid());
        EXPECT_FALSE(none);
    }
    EXPECT_EQ(g_closed, std::vector<int>({0}));
}

TEST_F(UniqueAnyTest, MoveTransfersOwnership) {
    {
        UniqueFake a(7);
        UniqueFake b(std::move(a));
        EXPECT_FALSE(a.IsValid());
        EXPECT_EQ(b.Get(), 7);
        UniqueFake c(8);
        c = std::move(b);  // closes 8, takes 7
        EXPECT_EQ(g_closed, std::vector<int>({8}));
        UniqueFake& alias = c;
        c = std::move(alias);  // self-move keeps the handle open
        EXPECT_EQ(c.Get(), 7);
        EXPECT_EQ(g_closed, std::vector<int>({8}));
    }
    EXPECT_EQ(g_closed, std::vector<int>({8, 7}));
}

TEST_F(UniqueAnyTest, ResetReleaseAndPut) {
    UniqueFake h(1);
    h.Reset(1);  // the same handle again is not closed
    EXPECT_TRUE(g_closed.empty());
    h.Reset(2);
    EXPECT_EQ(g_closed, std::vector<int>({1}));
    EXPECT_EQ(h.Release(), 2);
    EXPECT_FALSE(h);
    h.Reset();  // nothing to close after a release
    EXPECT_EQ(g_closed, std::vector<int>({1}));

    h.Reset(3);
    *h.Put() = 4;  // an out-parameter first closes what was held
    EXPECT_EQ(g_closed, std::vector<int>({1, 3}));
    EXPECT_EQ(h.Get(), 4);
}

void* g_closedPointer = nullptr;
void ClosePointer(void* handle) { g_closedPointer = handle; }

TEST_F(UniqueAnyTest, PointerHandlesUseNullAsSentinelByDefault) {
    int object = 0;
    {
        UniqueAny<void*, &ClosePointer> none;
        EXPECT_EQ(none.Get(), nullptr);
        UniqueAny<void*, &ClosePointer> some(&object);
    }
    EXPECT_EQ(g_closedPointer, &object);
}
}  // namespace
