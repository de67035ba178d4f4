// Nth-element selection written out step by step (the LLVM libc++ 14 algorithm), so that the order it
// leaves behind — which decides the insertion order and thereby which of several equally Delaunay
// triangulations is built — is the same with every standard library.
#ifndef RELIEF_TRIANGULATION_NTH_ELEMENT_H
#define RELIEF_TRIANGULATION_NTH_ELEMENT_H

#include <iterator>
#include <utility>

namespace kzo::mlw {
namespace nth_element_detail {

// Orders three elements; returns the number of swaps.
template <typename Iterator, typename Compare>
unsigned Sort3(Iterator x, Iterator y, Iterator z, Compare &less) {
    using std::swap;
    unsigned swaps = 0;
    if (!less(*y, *x)) {
        if (!less(*z, *y)) return swaps;
        swap(*y, *z);
        swaps = 1;
        if (less(*y, *x)) {
            swap(*x, *y);
            swaps = 2;
        }
        return swaps;
    }
    if (less(*z, *y)) {
        swap(*x, *z);
        return 1;
    }
    swap(*x, *y);
    swaps = 1;
    if (less(*z, *y)) {
        swap(*y, *z);
        swaps = 2;
    }
    return swaps;
}

template <typename Iterator, typename Compare>
void SelectionSort(Iterator first, Iterator last, Compare &less) {
    using std::swap;
    Iterator lastButOne = last;
    for (--lastButOne; first != lastButOne; ++first) {
        Iterator smallest = first;
        for (Iterator i = first + 1; i != last; ++i) {
            if (less(*i, *smallest)) smallest = i;
        }
        if (smallest != first) swap(*first, *smallest);
    }
}

// True when [first, last) is already ordered.
template <typename Iterator, typename Compare>
bool IsOrdered(Iterator first, Iterator last, Compare &less) {
    if (first == last) return true;
    for (Iterator previous = first, i = first + 1; i != last; previous = i, ++i) {
        if (less(*i, *previous)) return false;
    }
    return true;
}

}  // namespace nth_element_detail

template <typename Iterator, typename Compare>
void NthElement(Iterator first, Iterator nth, Iterator last, Compare less) {
    using std::swap;
    using Difference = typename std::iterator_traits<Iterator>::difference_type;
    constexpr Difference kSelectionSortLimit = 7;
    while (true) {
        if (nth == last) return;
        const Difference length = last - first;
        if (length <= 1) return;
        if (length == 2) {
            if (less(*(last - 1), *first)) swap(*first, *(last - 1));
            return;
        }
        if (length == 3) {
            nth_element_detail::Sort3(first, first + 1, last - 1, less);
            return;
        }
        if (length <= kSelectionSortLimit) {
            nth_element_detail::SelectionSort(first, last, less);
            return;
        }
        Iterator m = first + length / 2;
        Iterator lastButOne = last - 1;
        unsigned swaps = nth_element_detail::Sort3(first, m, lastButOne, less);
        // Partition [first, m) < *m and *m <= [m, last); *lastButOne is known to be >= *m.
        Iterator i = first;
        Iterator j = lastButOne;
        bool restart = false;
        if (!less(*i, *m)) {
            // *first equals *m: find a guard for the downward search.
            while (true) {
                if (i == --j) {
                    // *first equals *m and *m <= everything else: partition instead into
                    // [first, i) equal to *first and *first < [i, last).
                    ++i;
                    j = last;
                    if (!less(*first, *--j)) {
                        while (true) {
                            if (i == j) return;  // all equivalent
                            if (less(*first, *i)) {
                                swap(*i, *j);
                                ++swaps;
                                ++i;
                                break;
                            }
                            ++i;
                        }
                    }
                    if (i == j) return;
                    while (true) {
                        while (!less(*first, *i)) ++i;
                        while (less(*first, *--j)) {
                        }
                        if (i >= j) break;
                        swap(*i, *j);
                        ++swaps;
                        ++i;
                    }
                    if (nth < i) return;
                    first = i;
                    restart = true;
                    break;
                }
                if (less(*j, *m)) {
                    swap(*i, *j);
                    ++swaps;
                    break;
                }
            }
        }
        if (restart) continue;
        ++i;
        if (i < j) {
            while (true) {
                while (less(*i, *m)) ++i;
                while (!less(*--j, *m)) {
                }
                if (i >= j) break;
                swap(*i, *j);
                ++swaps;
                if (m == i) m = j;
                ++i;
            }
        }
        if (i != m && less(*m, *i)) {
            swap(*i, *m);
            ++swaps;
        }
        if (nth == i) return;
        if (swaps == 0) {
            // Already partitioned: the side holding nth may be ordered too.
            if (nth < i) {
                if (nth_element_detail::IsOrdered(first, i, less)) return;
            } else {
                if (nth_element_detail::IsOrdered(i, last, less)) return;
            }
        }
        if (nth < i) {
            last = i;
        } else {
            first = i + 1;
        }
    }
}

}  // namespace kzo::mlw

#endif
