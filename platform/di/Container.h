#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"

namespace platform {

// One scope's container. It builds what is registered in it with its own resolver, asks its
// parent for the rest, drives its entry points from the runtime's frame, and on disposal disposes
// its child scopes first, then what it created, newest first.
class Container final : public IObjectResolver, public std::enable_shared_from_this<Container> {
public:
    using Configure = std::function<void(ContainerBuilder&)>;

    // Runs the build callbacks, then creates the entry points and initialises them. A failure
    // propagates and leaves nothing registered with the runtime.
    static std::shared_ptr<Container> Build(ContainerBuilder builder, std::shared_ptr<Container> parent = nullptr,
                                            std::string name = {});
    static std::shared_ptr<Container> Build(const Configure& configure, std::shared_ptr<Container> parent = nullptr,
                                            std::string name = {});

    ~Container() override;

    std::shared_ptr<Container> CreateChild(const Configure& configure, std::string name = {});

    // At most one live child per name.
    std::shared_ptr<Container> CreateNamedChild(const std::string& name, const Configure& configure);
    std::shared_ptr<Container> FetchNamedChild(const std::string& name) const;
    bool DisposeNamedChild(const std::string& name);

    // One lookup: the scope asked, the service's name, and whether the scope chain had it.
    struct Lookup {
        std::string scope;
        std::string service;
        bool required = false;
        bool found = false;
    };
    // Tells the observer of every single-service lookup through any container until the
    // subscription ends, so a check can see what a running app asks its scopes for.
    [[nodiscard]] static Subscription ObserveLookups(std::function<void(const Lookup&)> observer);
    // Builds every registration of this scope that is not built yet, new-per-use ones once each
    // (and let go at once), so that each factory makes its own lookups. Yields the failures, one
    // "implementation: message" each; a failure does not stop the others.
    std::vector<std::string> ResolveEveryRegistration();

    void Dispose();
    bool IsDisposed() const { return _disposed; }
    // Child scopes not yet disposed.
    size_t childCount() const { return _children.size(); }
    const std::string& name() const { return _name; }
    const std::shared_ptr<Container>& parent() const { return _parent; }

protected:
    std::shared_ptr<void> ResolveService(std::type_index type, const std::string& name, bool required) override;
    std::vector<std::shared_ptr<void>> ResolveAllServices(std::type_index type, const std::string& name) override;

private:
    struct Key {};
    struct Match {
        Container* owner;
        Registration* registration;
        const Registration::Service* service;
    };

public:
    Container(Key, std::shared_ptr<Container> parent, std::string name);

private:
    void ThrowIfDisposed() const;
    std::vector<Match> FindAll(std::type_index type);
    std::shared_ptr<void> Instantiate(const Match& match);
    std::shared_ptr<void> Create(Registration& registration, Container& resolver);
    void Track(Registration& registration, const std::shared_ptr<void>& instance);
    void StartEntryPoints();
    void RunStarts();
    void RunTicks();
    void RunLateTicks();
    void LeaveParent();

    std::shared_ptr<Container> _parent;
    std::string _name;
    std::deque<Registration> _registrations;
    std::map<std::type_index, std::vector<std::pair<Registration*, const Registration::Service*>>> _byService;
    std::map<const Registration*, std::shared_ptr<void>> _scoped;
    // What this scope created and must dispose, in creation order.
    std::vector<std::pair<std::shared_ptr<void>, IDisposable*>> _owned;
    // Live children by creation number: a child leaves on its own disposal, so building one
    // never walks its siblings.
    std::map<uint64_t, std::weak_ptr<Container>> _children;
    uint64_t _nextChild = 0;
    uint64_t _childNumber = 0;
    bool _isNamed = false;
    std::map<std::string, std::weak_ptr<Container>> _namedChildren;

    std::vector<IScopeStart*> _starts;
    std::vector<IFrameTick*> _ticks;
    std::vector<ILateFrameTick*> _lateTicks;
    std::vector<std::shared_ptr<void>> _entryPoints;
    int32_t _builtFrame = 0;
    bool _started = false;
    Subscription _startHook, _tickHook, _lateTickHook;
    bool _disposed = false;
};

}  // namespace platform
