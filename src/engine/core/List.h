#pragma once

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {
[[noreturn]] void ThrowOutOfRange(long index, long count);
}

/// A vector in which an index out of range is a fault, not a crash. Walk a copy of one that may change meanwhile.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return int(this->size()); }
    bool HasIndex(long index) const { return index >= 0 && index < Count(); }

    decltype(auto) operator[](long index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](long index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : int(found - this->begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// The first item that passes the test, or null.
    template <class Test>
    T* Find(Test test) {
        const auto found = std::find_if(this->begin(), this->end(), test);
        return found == this->end() ? nullptr : &*found;
    }
    template <class Test>
    const T* Find(Test test) const {
        return const_cast<List*>(this)->Find(test);
    }

    void RemoveAt(long index) { this->erase(this->begin() + Checked(index)); }
    /// Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

private:
    long Checked(long index) const {
        if (!HasIndex(index)) detail::ThrowOutOfRange(index, Count());
        return index;
    }
};

}  // namespace engine
