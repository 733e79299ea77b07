#pragma once

#include <algorithm>

// Searches of the short lists that lines and tables keep.
namespace Lists {

template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

// -1 when it is not there.
template <class List, class T>
int IndexOf(const List& list, const T& entry) {
    const auto found = std::find(list.begin(), list.end(), entry);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Appends the entry unless it is there already, and gives its index.
template <class List>
int Join(List& list, const typename List::value_type& entry) {
    if (const int index = IndexOf(list, entry); index >= 0) return index;
    list.push_back(entry);
    return Count(list) - 1;
}

}  // namespace Lists
