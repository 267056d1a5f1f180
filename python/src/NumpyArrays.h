// numpy arrays over buffers the computations made, without a copy: the
// array's base is a capsule that frees the buffer. With the GIL.
#pragma once

#include <pybind11/numpy.h>

#include <memory>
#include <vector>

// An array of the given shape and strides (in elements) over buffer, which
// it then owns.
template <typename T>
pybind11::array_t<T> ownedArray(std::unique_ptr<T[]> buffer, std::vector<pybind11::ssize_t> shape,
                                std::vector<pybind11::ssize_t> strides)
{
    for (pybind11::ssize_t &stride : strides)
        stride *= static_cast<pybind11::ssize_t>(sizeof(T));
    T *data = buffer.get();
    pybind11::capsule owner(buffer.release(), [](void *p) { delete[] static_cast<T *>(p); });
    return pybind11::array_t<T>(std::move(shape), std::move(strides), data, owner);
}

// A 1-D array of the first count values of buffer, which it owns.
template <typename T>
pybind11::array_t<T> ownedArray(std::unique_ptr<T[]> buffer, pybind11::ssize_t count)
{
    return ownedArray(std::move(buffer), {count}, {1});
}

// A 1-D array copied from values.
template <typename T>
pybind11::array_t<T> arrayOf(const std::vector<T> &values)
{
    return pybind11::array_t<T>(static_cast<pybind11::ssize_t>(values.size()), values.data());
}
