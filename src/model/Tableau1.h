#pragma once

#include <array>
#include <stdexcept>

namespace talvex
{

// A fixed array indexed from 1, as every list of the survey is. An index outside
// 1..N is a programming error: it throws rather than touching another slot.
template <typename T, int N> class Tableau1
{
public:
    static constexpr int Capacite = N;

    T &operator[](int i) { return valeurs_[position(i)]; }
    const T &operator[](int i) const { return valeurs_[position(i)]; }

    auto begin() { return valeurs_.begin(); }
    auto end() { return valeurs_.end(); }
    auto begin() const { return valeurs_.begin(); }
    auto end() const { return valeurs_.end(); }

private:
    static size_t position(int i)
    {
        if (i < 1 || i > N)
            throw std::out_of_range("Tableau1: index hors capacité");
        return static_cast<size_t>(i - 1);
    }
    std::array<T, N> valeurs_{};
};

} // namespace talvex
