// A catalogue of songs or characters: entries in authored order with one current entry.
#pragma once

#include "engine/core/Delegate.h"
#include "game/data/SaveData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// Entries are shared: the run-time catalogue holds the authored entries themselves, so
// progress written through one is seen through the other.
template <class T>
class BaseAsset {
    static_assert(std::is_base_of_v<SaveData, T>, "catalogue entries are saved items");

public:
    using Entry = std::shared_ptr<T>;
    using Entries = std::vector<Entry>;
    // Told (current entry, unlocked entries).
    using DataChangedDelegate = engine::Delegate<void(Entry, Entries)>;

    BaseAsset() = default;
    BaseAsset(const BaseAsset&) = default;
    BaseAsset& operator=(const BaseAsset&) = default;
    BaseAsset(BaseAsset&&) noexcept = default;
    BaseAsset& operator=(BaseAsset&&) noexcept = default;
    virtual ~BaseAsset() = default;

    Entries list;
    engine::SubscriberList<Entry, Entries> OnChanged;

    // A current entry needs a name. Without one the last selected and unlocked entry
    // takes over, and failing that the first entry, which is then made unlocked and
    // selected. Null only for an empty catalogue.
    Entry Current() {
        if (current && HasName(*current)) return current;
        const auto chosen = std::find_if(list.rbegin(), list.rend(),
                                         [](const Entry& entry) { return entry->isSelected && entry->isUnlocked; });
        if (chosen != list.rend() && HasName(**chosen)) {
            current = *chosen;
            return current;
        }
        if (list.empty()) return nullptr;
        current = list.front();
        current->isUnlocked = true;
        current->isSelected = true;
        return current;
    }

    // Moves the selection and tells the subscribers; the entry already current changes
    // nothing. Null clears the current entry.
    void set_Current(Entry value) {
        if (value == current) return;
        if (current) current->isSelected = false;
        current = std::move(value);
        if (current) current->isSelected = true;
        OnChanged.Invoke(current, unlockedList());
    }

    void SetChanged(Entry data) const { OnChanged.Invoke(std::move(data), unlockedList()); }

    // A negative price keeps an owned entry out of this list.
    Entries unlockedList() const {
        return Select([](const T& entry) { return entry.isUnlocked && entry.unlockPrice >= 0; });
    }

    Entries GetNotUnlockedList() const {
        return Select([](const T& entry) { return !entry.isUnlocked; });
    }

    // Only the entry with exactly that id; null when none has it.
    Entry FindById(std::string_view id) const {
        return FirstWhere([id](const T& entry) { return entry.id == id; });
    }

    // The entries worth saving, in catalogue order: every entry that is owned or carries
    // progress (adverts paid, plays, wins or stars), also a locked one. Each becomes a bare
    // record with only the progress fields set. The saved records no entry took follow
    // unchanged, so a song left out of one build keeps its progress for a later one.
    std::vector<SaveData> itemSaveList() const {
        std::vector<SaveData> saved;
        for (const Entry& entry : list) {
            if (!HasProgress(*entry)) continue;
            SaveData& item = saved.emplace_back();
            item.id = entry->id;
            item.isUnlocked = entry->isUnlocked;
            item.isSelected = entry->isSelected;
            item.count = entry->count;
            item.complete = entry->complete;
            item.unlockPay = entry->unlockPay;
            item.bestRatings = entry->bestRatings;
        }
        saved.insert(saved.end(), unmatched.begin(), unmatched.end());
        return saved;
    }

    // Merges saved progress into the entries with the same id; saved states whose id no
    // entry has are kept for the next save list, replacing those of an earlier merge. A
    // saved false never locks or deselects an authored entry.
    void ConvertToData(const std::vector<SaveData>& saved) {
        unmatched.clear();
        for (const SaveData& item : saved) {
            const Entry entry = FirstWhere([&item](const T& candidate) { return candidate.id == item.id; });
            if (!entry) {
                unmatched.push_back(item);
                continue;
            }
            entry->count = item.count;
            entry->unlockPay = item.unlockPay;
            entry->complete = item.complete;
            entry->bestRatings =
                item.bestRatings.empty() ? std::vector<std::int32_t>(SaveData::kDifficulties, 0) : item.bestRatings;
            if (item.isUnlocked) entry->isUnlocked = true;
            if (item.isSelected) entry->isSelected = true;
        }
    }

    // Debug toggle: unlocks everything when something is locked, else locks everything
    // but the first entry, which becomes current either way. True when something was locked.
    bool UnlockAll() {
        const bool someLocked = FirstWhere([](const T& entry) { return !entry.isUnlocked; }) != nullptr;
        for (const Entry& entry : list) entry->isUnlocked = someLocked;
        if (!list.empty()) {
            list.front()->isUnlocked = true;
            set_Current(list.front());
        }
        return someLocked;
    }

    // Back to a fresh player's progress, with only the first entry owned.
    virtual void ResetData() { ResetEntries(1); }

protected:
    // Clears the progress of every entry; the first `unlockedCount` stay owned.
    void ResetEntries(std::size_t unlockedCount) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            T& entry = *list[i];
            entry.count = 0;
            entry.isSelected = false;
            entry.isUnlocked = i < unlockedCount;
            entry.unlockPay = 0;
            entry.complete = 0;
        }
        unmatched.clear();
        current = nullptr;
    }

    static bool HasProgress(const SaveData& entry) {
        const auto someStars = [](std::int32_t stars) { return stars > 0; };
        return entry.isUnlocked || entry.unlockPay > 0 || entry.count > 0 || entry.complete > 0 ||
               std::any_of(entry.bestRatings.begin(), entry.bestRatings.end(), someStars);
    }

    template <class Predicate>
    Entries Select(Predicate keep) const {
        Entries selected;
        for (const Entry& entry : list) {
            if (keep(*entry)) selected.push_back(entry);
        }
        return selected;
    }

    template <class Predicate>
    Entry FirstWhere(Predicate match) const {
        const auto found =
            std::find_if(list.begin(), list.end(), [&match](const Entry& entry) { return match(*entry); });
        return found == list.end() ? nullptr : *found;
    }

    static bool HasName(const T& entry) { return entry.name && !entry.name->empty(); }

    // Not authored: found again from the selection when the catalogue is first read.
    Entry current;
    // Saved records of the last merge whose id no entry has.
    std::vector<SaveData> unmatched;
};

}  // namespace game
