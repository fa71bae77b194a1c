// Objects in the order they were added, each at most once, found and removed in constant time.
#pragma once

#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ObjectRef.h"

namespace engine {

namespace object_set {

// What an entry is known by: the object's address, taken while it lives.
template <class T>
const T* Address(T* entry) {
    return entry;
}
template <class T>
const T* Address(const ObjectRef<T>& entry) {
    return entry.get();
}

// A handle whose object is gone no longer holds its place; a plain pointer always does.
template <class T>
bool Holds(T*) {
    return true;
}
template <class T>
bool Holds(const ObjectRef<T>& entry) {
    return entry.get() != nullptr;
}

}  // namespace object_set

// T is a pointer or an ObjectRef. Removing an entry leaves a hole that walks skip; the holes are
// squeezed out once they are as many as the entries, or before an entry is reached by position.
// Like a vector, it must not be changed while it is walked.
template <class T>
class ObjectSet {
    using Key = decltype(object_set::Address(std::declval<const T&>()));

    // A hole has no key.
    struct Slot {
        Key key;
        T entry;
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        reference operator*() const { return (*slots_)[at_].entry; }
        pointer operator->() const { return &(*slots_)[at_].entry; }
        const_iterator& operator++() {
            ++at_;
            SkipHoles();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

    private:
        friend class ObjectSet;
        const_iterator(const std::vector<Slot>& slots, std::size_t at) : slots_(&slots), at_(at) { SkipHoles(); }
        void SkipHoles() {
            while (at_ < slots_->size() && !(*slots_)[at_].key) ++at_;
        }

        const std::vector<Slot>* slots_ = nullptr;
        std::size_t at_ = 0;
    };

    // At the end; false (and nothing added) when it is in already or null.
    bool push_back(T entry) {
        const Key key = object_set::Address(entry);
        if (!key || !ClearStale(key)) return false;
        slots_.push_back({key, std::move(entry)});
        where_.emplace(key, slots_.size() - 1);
        return true;
    }

    // Before the entry now at `index` (at the end past the last); one already in moves there.
    void insert(std::size_t index, T entry) {
        const Key key = object_set::Address(entry);
        if (!key) return;
        erase(key);
        Squeeze();
        if (index > slots_.size()) index = slots_.size();
        slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(index), Slot{key, std::move(entry)});
        for (std::size_t i = index; i < slots_.size(); ++i) where_[slots_[i].key] = i;
    }

    // False when it was not in.
    bool erase(Key key) {
        const auto found = where_.find(key);
        if (found == where_.end()) return false;
        slots_[found->second] = Slot{};
        where_.erase(found);
        ++holes_;
        while (first_ < slots_.size() && !slots_[first_].key) ++first_;
        if (holes_ >= size()) Squeeze();
        return true;
    }

    bool contains(Key key) const { return where_.contains(key); }

    // Its position among the entries; size() when it is not in.
    std::size_t index_of(Key key) const {
        if (!contains(key)) return size();
        Squeeze();
        return where_.at(key);
    }

    const T& operator[](std::size_t index) const {
        Squeeze();
        return slots_[index].entry;
    }
    const T& front() const { return *begin(); }

    std::size_t size() const { return slots_.size() - holes_; }
    bool empty() const { return size() == 0; }
    void clear() {
        slots_.clear();
        where_.clear();
        holes_ = 0;
        first_ = 0;
    }

    const_iterator begin() const { return const_iterator(slots_, first_); }
    const_iterator end() const { return const_iterator(slots_, slots_.size()); }

private:
    // An entry whose object is gone frees its address for the object made there since. False
    // when the key is held by a live entry.
    bool ClearStale(Key key) {
        const auto found = where_.find(key);
        if (found == where_.end()) return true;
        if (object_set::Holds(slots_[found->second].entry)) return false;
        erase(key);
        return true;
    }

    // Changes no entry and no order, so readers may do it.
    void Squeeze() const {
        if (holes_ == 0) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].key) continue;
            where_[slots_[i].key] = kept;
            if (i != kept) slots_[kept] = std::move(slots_[i]);
            ++kept;
        }
        slots_.resize(kept);
        holes_ = 0;
        first_ = 0;
    }

    mutable std::vector<Slot> slots_;
    mutable std::unordered_map<Key, std::size_t> where_;
    mutable std::size_t holes_ = 0;
    // No entry lies before it.
    mutable std::size_t first_ = 0;
};

}  // namespace engine
