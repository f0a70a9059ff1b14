/*
 * Implements a doubly linked list whose positions are the nodes themselves, handed out as pointers
 * to an empty base type. Because each node is allocated separately, a position stays valid while
 * other elements come and go, and dies only with its own node. Insertion and removal keep head,
 * tail and count in step, and a null position stands for the end of a walk. Accessors and RemoveAt
 * do not check for an empty list or a null position, so callers must test first.
 */
#pragma once

#include <cstddef>

// Opaque position in a list: the node itself.
struct CListPosition {};
using POSITION = CListPosition*;

// Doubly linked list with the position-based interface the diagram code walks with.
template <class TYPE> class CList {
    // Deriving from CListPosition lets a node pointer convert to POSITION implicitly; Node() casts
    // it back.
    struct CNode : CListPosition {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    CList() = default;
    CList(const CList& other) {
        try {
            AddTail(other);
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the nodes
            // already copied are freed here.
            RemoveAll();
            throw;
        }
    }
    CList& operator=(const CList& other) {
        // Without this test, assigning a list to itself would empty it before the copy.
        if (this != &other) {
            RemoveAll();
            AddTail(other);
        }
        return *this;
    }
    ~CList() { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return m_pHead->data; }
    const TYPE& GetHead() const { return m_pHead->data; }
    TYPE& GetTail() { return m_pTail->data; }
    const TYPE& GetTail() const { return m_pTail->data; }

    POSITION AddHead(const TYPE& value) {
        // The node is complete before any link changes, so a throwing allocation or copy leaves
        // the list as it was.
        CNode* p = new CNode{{}, m_pHead, nullptr, value};
        if (m_pHead) {
            m_pHead->pPrev = p;
        } else {
            m_pTail = p;
        }
        m_pHead = p;
        ++m_nCount;
        return p;
    }
    POSITION AddTail(const TYPE& value) {
        CNode* p = new CNode{{}, nullptr, m_pTail, value};
        if (m_pTail) {
            m_pTail->pNext = p;
        } else {
            m_pHead = p;
        }
        m_pTail = p;
        ++m_nCount;
        return p;
    }
    void AddTail(const CList& other) {
        // Counted, so that appending a list to itself doubles it instead of never ending.
        CNode* p = other.m_pHead;
        for (int n = other.m_nCount; n > 0; --n, p = p->pNext) {
            AddTail(p->data);
        }
    }
    POSITION InsertBefore(POSITION pos, const TYPE& value) {
        // A null position means before everything, so the value becomes the new head; InsertAfter
        // mirrors this at the tail.
        if (!pos) {
            return AddHead(value);
        }
        CNode* pOld = Node(pos);
        CNode* p = new CNode{{}, pOld, pOld->pPrev, value};
        if (pOld->pPrev) {
            pOld->pPrev->pNext = p;
        } else {
            m_pHead = p;
        }
        pOld->pPrev = p;
        ++m_nCount;
        return p;
    }
    POSITION InsertAfter(POSITION pos, const TYPE& value) {
        if (!pos) {
            return AddTail(value);
        }
        CNode* pOld = Node(pos);
        CNode* p = new CNode{{}, pOld->pNext, pOld, value};
        if (pOld->pNext) {
            pOld->pNext->pPrev = p;
        } else {
            m_pTail = p;
        }
        pOld->pNext = p;
        ++m_nCount;
        return p;
    }

    TYPE RemoveHead() {
        // The value is copied out first because RemoveAt frees the node that holds it. The list
        // must not be empty.
        TYPE value = m_pHead->data;
        RemoveAt(m_pHead);
        return value;
    }
    TYPE RemoveTail() {
        TYPE value = m_pTail->data;
        RemoveAt(m_pTail);
        return value;
    }
    // Unlinks and frees one node. To remove while walking, keep a copy of the position, step on
    // with GetNext, then remove the copy.
    void RemoveAt(POSITION pos) {
        CNode* p = Node(pos);
        if (p->pPrev) {
            p->pPrev->pNext = p->pNext;
        } else {
            m_pHead = p->pNext;
        }
        if (p->pNext) {
            p->pNext->pPrev = p->pPrev;
        } else {
            m_pTail = p->pPrev;
        }
        delete p;
        --m_nCount;
    }
    void RemoveAll() {
        CNode* p = m_pHead;
        while (p) {
            // The link must be read before the node is deleted.
            CNode* pNext = p->pNext;
            delete p;
            p = pNext;
        }
        m_pHead = m_pTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return m_pHead; }
    POSITION GetTailPosition() const { return m_pTail; }
    // Returns the element at pos and moves pos to the following one, or to null after the tail. In
    // a list of A and B, the first call gives A and leaves pos at B; the second gives B and leaves
    // null.
    TYPE& GetNext(POSITION& pos) {
        CNode* p = Node(pos);
        pos = p->pNext;
        return p->data;
    }
    const TYPE& GetNext(POSITION& pos) const {
        CNode* p = Node(pos);
        pos = p->pNext;
        return p->data;
    }
    TYPE& GetPrev(POSITION& pos) {
        CNode* p = Node(pos);
        pos = p->pPrev;
        return p->data;
    }
    const TYPE& GetPrev(POSITION& pos) const {
        CNode* p = Node(pos);
        pos = p->pPrev;
        return p->data;
    }
    TYPE& GetAt(POSITION pos) { return Node(pos)->data; }
    const TYPE& GetAt(POSITION pos) const { return Node(pos)->data; }
    void SetAt(POSITION pos, const TYPE& value) { Node(pos)->data = value; }

    // The search begins behind startAfter, so passing the last match back in finds the next equal
    // element.
    POSITION Find(const TYPE& value, POSITION startAfter = nullptr) const {
        CNode* p = startAfter ? Node(startAfter)->pNext : m_pHead;
        for (; p; p = p->pNext) {
            if (p->data == value) {
                return p;
            }
        }
        return nullptr;
    }
    // Zero-based and linear: index 2 takes two steps from the head. An index outside the list
    // gives null.
    POSITION FindIndex(int nIndex) const {
        if (nIndex < 0 || nIndex >= m_nCount) {
            return nullptr;
        }
        CNode* p = m_pHead;
        while (nIndex-- > 0) {
            p = p->pNext;
        }
        return p;
    }

private:
    static CNode* Node(POSITION pos) { return static_cast<CNode*>(pos); }

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    int m_nCount = 0;
};
