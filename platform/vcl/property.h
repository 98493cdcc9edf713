#pragma once
// Properties whose setting acts at once (moves a widget, repaints, restarts a timer). The
// getter and setter are member functions of the owning class, so the object holds only a
// pointer and the code reads like the old property syntax:
//     Label4->Left = Width - 150;   Panel1->Visible = false;   if (Timer1->Enabled) ...
// Values that are only read at their next use are plain data members instead.

#include <string>
#include <type_traits>
#include <utility>

namespace platform::vcl {

namespace detail {

template <class M>
struct GetterTraits;
template <class C, class T>
struct GetterTraits<T (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<T>;
};

template <class T>
concept IsSet = requires {
    typename T::Element;
};

}  // namespace detail

template <auto Get, auto Set>
class Property {
public:
    using Class = typename detail::GetterTraits<decltype(Get)>::Class;
    using T = typename detail::GetterTraits<decltype(Get)>::Value;

    explicit Property(Class* self) : self_(self) {}
    Property(const Property&) = delete;

    T get() const { return (self_->*Get)(); }
    operator T() const { return get(); }

    Property& operator=(const T& v) {
        (self_->*Set)(v);
        return *this;
    }
    // Assigning one property from another copies the value, never the binding.
    Property& operator=(const Property& o) { return *this = o.get(); }

    // Pointer properties (Parent, Menu, Picture->Bitmap) are used through ->.
    T operator->() const requires std::is_pointer_v<T> { return get(); }

    template <class U>
    Property& operator+=(const U& v) {
        return *this = static_cast<T>(get() + v);
    }
    template <class U>
    Property& operator-=(const U& v) {
        return *this = static_cast<T>(get() - v);
    }
    Property& operator++() requires std::is_arithmetic_v<T> {
        return *this = static_cast<T>(get() + 1);
    }
    Property& operator--() requires std::is_arithmetic_v<T> {
        return *this = static_cast<T>(get() - 1);
    }

    // Sets (Font->Style, Shift) keep their query.
    template <class E>
    bool Contains(E e) const requires detail::IsSet<T> {
        return get().Contains(e);
    }

    friend bool operator==(const Property& p, const T& v) { return p.get() == v; }

    // std::string's operators are templates and would not see the conversion.
    friend std::string operator+(const Property& p,
                                 const std::string& s) requires std::is_same_v<T, std::string> {
        return p.get() + s;
    }
    friend std::string operator+(const std::string& s,
                                 const Property& p) requires std::is_same_v<T, std::string> {
        return s + p.get();
    }
    friend std::string operator+(const Property& p,
                                 const char* s) requires std::is_same_v<T, std::string> {
        return p.get() + s;
    }
    friend std::string operator+(const char* s,
                                 const Property& p) requires std::is_same_v<T, std::string> {
        return s + p.get();
    }

private:
    Class* self_;
};

// A property without a setter (ClientRect, Count, ExeName).
template <auto Get>
class ReadOnlyProperty {
public:
    using Class = typename detail::GetterTraits<decltype(Get)>::Class;
    using T = typename detail::GetterTraits<decltype(Get)>::Value;

    explicit ReadOnlyProperty(const Class* self) : self_(self) {}
    ReadOnlyProperty(const ReadOnlyProperty&) = delete;
    ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

    T get() const { return (self_->*Get)(); }
    operator T() const { return get(); }
    T operator->() const requires std::is_pointer_v<T> { return get(); }
    friend bool operator==(const ReadOnlyProperty& p, const T& v) { return p.get() == v; }

private:
    const Class* self_;
};

// An indexed, read-only list property: Components[i], Controls[i], Items[i].
template <auto Get>
class IndexedProperty {
    template <class M>
    struct Traits;
    template <class C, class T>
    struct Traits<T (C::*)(int) const> {
        using Class = C;
        using Value = T;
    };

public:
    using Class = typename Traits<decltype(Get)>::Class;
    using T = typename Traits<decltype(Get)>::Value;

    explicit IndexedProperty(const Class* self) : self_(self) {}
    IndexedProperty(const IndexedProperty&) = delete;
    IndexedProperty& operator=(const IndexedProperty&) = delete;

    T operator[](int index) const { return (self_->*Get)(index); }

private:
    const Class* self_;
};

}  // namespace platform::vcl
