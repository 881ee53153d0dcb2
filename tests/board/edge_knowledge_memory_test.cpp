// Out-of-memory while the tries are built. The nothrow forms of operator new are
// replaced for this test program so that the n-th such allocation can be made to fail.
#include <new>

#include <gtest/gtest.h>

#include "board/edge_knowledge.h"
#include "eval_fixtures.h"

namespace {

int nothrowCalls = 0;
int failAtCall = -1;   // -1: never fail

void* countedAllocation(std::size_t size, bool array)
{
    if (++nothrowCalls == failAtCall)
        return nullptr;
    try {
        return array ? ::operator new[](size) : ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size, false); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size, true); }

TEST(EdgeKnowledgeMemory, FailedAllocationReportsFourAndLoadingCanBeRetried)
{
    releaseEdgeKnowledge();
    nothrowCalls = 0;
    ASSERT_EQ(loadEdgeKnowledge(), 0);
    const int allocations = nothrowCalls;
    ASSERT_GT(allocations, 6);

    // The first leaf block, a node of the first trie, the last table's leaves and nodes, the very last node.
    for (int failing : {1, 2, allocations / 2, allocations - 1, allocations}) {
        nothrowCalls = 0;
        failAtCall = failing;
        EXPECT_EQ(loadEdgeKnowledge(), 4) << "failing allocation " << failing;
        EXPECT_EQ(edgeKnowledgeLoaded, 0);
        failAtCall = -1;
    }
    EXPECT_EQ(loadEdgeKnowledge(), 0);
    EXPECT_EQ(edgeKnowledgeLoaded, 1);
}
