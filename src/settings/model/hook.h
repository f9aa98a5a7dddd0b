#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace corvana {

template <typename Signature>
class Hook;

/// A std::function that takes the room of one pointer while it is empty. Of a setting's many hooks nearly all are, and
/// a template may have thousands of fields with dozens of irregular settings each.
template <typename Result, typename... Arguments>
class Hook<Result(Arguments...)> {
    using Function = std::function<Result(Arguments...)>;

public:
    Hook() noexcept = default;
    template <std::invocable<Arguments...> Callable>
    requires(!std::same_as<Callable, Hook>) Hook(Callable callable) : function_(Boxed(std::move(callable))) {}
    Hook(const Hook& other) : function_(other ? Boxed(*other.function_) : nullptr) {}
    Hook(Hook&&) noexcept = default;
    Hook& operator=(Hook other) noexcept {
        function_.swap(other.function_);
        return *this;
    }
    ~Hook() noexcept = default;

    explicit operator bool() const { return function_ != nullptr; }
    Result operator()(Arguments... arguments) const {
        if (!function_) throw std::bad_function_call();
        return (*function_)(std::forward<Arguments>(arguments)...);
    }

private:
    static std::unique_ptr<const Function> Boxed(Function function) {
        return function ? std::make_unique<Function>(std::move(function)) : nullptr;
    }

    std::unique_ptr<const Function> function_;
};

}  // namespace corvana
