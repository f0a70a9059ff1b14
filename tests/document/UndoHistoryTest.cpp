/*
 * Drives the undo history with a document that is a single string. The fixture hands the history
 * two callbacks, one that takes a snapshot of the string and one that puts a snapshot back, and
 * both can be told to fail. An operation takes a baseline if there is none yet, changes the string
 * and records the result; undo and redo then move through the snapshots, and the tests read the
 * string to see where they ended. The limit, the redo branch and the behaviour after a failure are
 * checked this way.
 */
#include "document/CUndoHistory.h"

#include "core/CException.h"

#include <climits>
#include <gtest/gtest.h>
#include <new>
#include <string>

namespace {

// Stands in for the document: its whole state is one string, snapshotted as its bytes.
class UndoHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        m_history.SetDocument(
            nullptr,
            [this] {
                // Counted before the possible throw, so a failed attempt counts too.
                ++m_nTaken;
                if (m_bFailTake) {
                    throw std::bad_alloc();
                }
                CMemFile file;
                file.Write(m_strState.data(), m_strState.size());
                return file;
            },
            [this](CMemFile& file) {
                // The history must hand over a rewound file, also when the same snapshot is
                // restored a second time.
                EXPECT_EQ(file.GetPosition(), 0u);
                // Throws before the string is touched, so a failed restore leaves the state as it
                // was.
                if (m_bFailRestore) {
                    throw CArchiveException(CArchiveException::generic, "broken");
                }
                m_strState.assign(file.GetLength(), '\0');
                file.Read(m_strState.data(), m_strState.size());
            });
    }

    // One document operation: baseline, change, record.
    void Operation(const std::string& strNewState) {
        // Has to come before the change: taken after it, the first snapshot would already hold the
        // new state and the original could not be reached.
        m_history.EnsureBaseline();
        m_strState = strNewState;
        m_history.Record();
    }

    void Operations(int nCount) {
        for (int i = 1; i <= nCount; ++i) {
            Operation("state" + std::to_string(i));
        }
    }

    // Returns the number of steps taken and leaves the string at the oldest snapshot still kept.
    int UndoAll() {
        int n = 0;
        while (m_history.CanUndo()) {
            m_history.Undo();
            ++n;
        }
        return n;
    }

    CUndoHistory m_history;
    std::string m_strState = "baseline";
    int m_nTaken = 0;
    bool m_bFailTake = false;
    bool m_bFailRestore = false;
};

TEST_F(UndoHistoryTest, EmptyHistoryDoesNothing) {
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_FALSE(m_history.CanRedo());
    m_history.Undo();
    m_history.Redo();
    EXPECT_EQ(m_strState, "baseline");
    EXPECT_EQ(m_history.GetCount(), 0);
}

TEST_F(UndoHistoryTest, UndoAndRedoWalkTheSnapshots) {
    Operations(2);
    EXPECT_EQ(m_nTaken, 3); // the baseline once, then one per operation
    EXPECT_TRUE(m_history.CanUndo());
    EXPECT_FALSE(m_history.CanRedo());

    m_history.Undo();
    EXPECT_EQ(m_strState, "state1");
    m_history.Undo();
    EXPECT_EQ(m_strState, "baseline");
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_TRUE(m_history.CanRedo());
    // Undo at the oldest snapshot is a no-op, not an error.
    m_history.Undo();
    EXPECT_EQ(m_strState, "baseline");

    m_history.Redo();
    m_history.Redo();
    EXPECT_EQ(m_strState, "state2");
    EXPECT_FALSE(m_history.CanRedo());
    // Snapshots stay readable after they were restored.
    m_history.Undo();
    m_history.Redo();
    EXPECT_EQ(m_strState, "state2");
}

TEST_F(UndoHistoryTest, RecordAfterUndoDropsTheRedoBranch) {
    Operations(3);
    m_history.Undo();
    m_history.Undo();
    Operation("other");
    EXPECT_FALSE(m_history.CanRedo());
    // Four snapshots, two undos back to state1, then "other" replaces state2 and state3: baseline,
    // state1 and other remain.
    EXPECT_EQ(m_history.GetCount(), 3);
    m_history.Undo();
    EXPECT_EQ(m_strState, "state1");
    m_history.Redo();
    EXPECT_EQ(m_strState, "other");
}

// A limit of n steps needs n + 1 snapshots, because the current state is one of them. With limit
// 3, five operations leave state2 to state5, and three undos end at state2.
TEST_F(UndoHistoryTest, LimitBoundsTheUndoSteps) {
    struct Case {
        BOOL bFinite;
        int nMax;
        int nUndoSteps;
        const char* oldest;
    } cases[] = {
        {TRUE, 3, 3, "state2"},         // the baseline and the first state are gone
        {FALSE, 3, 5, "baseline"},      // limit off: everything back to the baseline
        {TRUE, 0, 0, "state5"},         // one snapshot kept, Undo off
        {TRUE, -4, 0, "state5"},        // negative counts as 0 and keeps the current snapshot
        {TRUE, INT_MAX, 5, "baseline"}, // no overflow in limit + 1
    };
    for (const Case& c : cases) {
        // Without Clear the next case would go on from the old snapshots instead of taking a new
        // baseline.
        m_history.Clear();
        m_strState = "baseline";
        m_history.m_bFiniteUndo = c.bFinite;
        m_history.m_nMaxUndo = c.nMax;
        Operations(5);
        SCOPED_TRACE(c.nMax);
        EXPECT_EQ(UndoAll(), c.nUndoSteps);
        EXPECT_EQ(m_strState, c.oldest);
        while (m_history.CanRedo()) {
            m_history.Redo();
        }
        EXPECT_EQ(m_strState, "state5");
    }
}

TEST_F(UndoHistoryTest, LoweredLimitTrimsAtTheNextRecord) {
    m_history.m_bFiniteUndo = FALSE;
    Operations(5);
    m_history.m_bFiniteUndo = TRUE;
    m_history.m_nMaxUndo = 2;
    // Changing the limit alone drops nothing: the baseline and five states are still there. The
    // next record trims to 2 + 1, leaving state4, state5 and state6.
    EXPECT_EQ(m_history.GetCount(), 6);
    Operation("state6");
    EXPECT_EQ(m_history.GetCount(), 3);
    EXPECT_EQ(UndoAll(), 2);
    EXPECT_EQ(m_strState, "state4");
}

TEST_F(UndoHistoryTest, ClearStartsAFreshHistory) {
    Operations(2);
    m_history.Clear();
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_FALSE(m_history.CanRedo());
    // Set after Clear and before the operation, so it becomes the new baseline.
    m_strState = "opened";
    Operation("edited");
    m_history.Undo();
    EXPECT_EQ(m_strState, "opened");
}

TEST_F(UndoHistoryTest, FailedSnapshotRaisesMemoryExceptionAndKeepsCurrent) {
    Operations(2);
    m_history.Undo();
    m_bFailTake = true;
    m_strState = "unrecorded";
    // The bad_alloc from the callback must come out as CMemoryException. The redo branch is
    // dropped before the snapshot is attempted, so state2 is lost, but state1 stays current.
    EXPECT_THROW(m_history.Record(), CMemoryException);
    m_bFailTake = false;
    EXPECT_FALSE(m_history.CanRedo()); // the redo branch was already gone
    // Goes to the snapshot before state1, not to state1: "unrecorded" was never stored and is
    // simply overwritten.
    m_history.Undo();
    EXPECT_EQ(m_strState, "baseline");
    m_history.Redo();
    EXPECT_EQ(m_strState, "state1");
}

TEST_F(UndoHistoryTest, FailedRestoreKeepsTheSnapshot) {
    Operations(1);
    m_bFailRestore = true;
    EXPECT_THROW(m_history.Undo(), CArchiveException);
    m_bFailRestore = false;
    // Works whether or not the failed undo moved the position: Redo either returns to state1 or
    // does nothing, and the Undo after it must still find the baseline readable.
    m_history.Redo();
    m_history.Undo();
    EXPECT_EQ(m_strState, "baseline");
}

} // namespace
