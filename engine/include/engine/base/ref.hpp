#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// Intrusive reference count. Objects start with a count of zero; the first Ptr
// that takes them owns them. Single-threaded by design: the engine runs on one thread.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() { ++count_; }
  void release() {
    if (--count_ == 0) delete this;
  }
  int referenceCount() const { return count_; }

  // Shared token that lives exactly as long as this object; Weak watches it.
  const std::shared_ptr<void>& lifeToken() const {
    if (!token_) token_ = std::make_shared<char>(0);
    return token_;
  }

 private:
  int count_ = 0;
  mutable std::shared_ptr<void> token_;
};

// Owning handle (retains on copy, releases on destruction).
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(T* p) : p_(p) { if (p_) p_->retain(); }
  Ptr(const Ptr& o) : Ptr(o.p_) {}
  Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
  ~Ptr() { if (p_) p_->release(); }

  Ptr& operator=(Ptr o) noexcept { std::swap(p_, o.p_); return *this; }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const Ptr& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
  return Ptr<T>(new T(std::forward<Args>(args)...));
}

// Non-owning handle that reads as null once the object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* p) : p_(p) { if (p) token_ = p->lifeToken(); }
  Weak(const Ptr<T>& p) : Weak(p.get()) {}

  T* get() const { return token_.expired() ? nullptr : p_; }
  Ptr<T> lock() const { return Ptr<T>(get()); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }

 private:
  T* p_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace engine
