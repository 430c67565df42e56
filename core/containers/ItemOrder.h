#pragma once

namespace orlo {

class IBase;

/// Array comparisons by IComparable, with null as the smallest item; the context is not used. They throw CCastError
/// when `a` is not comparable.
int compareAscending(const IBase* a, const IBase* b, void* context = nullptr);
int compareDescending(const IBase* a, const IBase* b, void* context = nullptr);

} // namespace orlo
