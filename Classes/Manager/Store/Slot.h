#pragma once

#include "Prelude.h"

/// Owns at most one record. The record that it lets go of lives to the end of the frame.
template <class Record>
class NullableSlot {
public:
    Record* get() const { return m_record; }

    void set(Record* record) {
        ReleasePool::keep(m_record.get());
        m_record = record;
    }

private:
    Ref<Record> m_record;
};

/// A slot that keeps its record when it is handed none.
template <class Record>
class Slot {
public:
    Record* get() const { return m_slot.get(); }

    void set(Record* record) {
        if (record) m_slot.set(record);
    }

private:
    NullableSlot<Record> m_slot;
};
