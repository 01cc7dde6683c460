/*
 * Resolves services through a chain of scopes and runs the entry points of each scope. Build takes
 * the registrations, indexes them by service type, links the scope to its parent, then runs
 * callbacks and entry points. A lookup goes from ResolveService through FindAll to Instantiate,
 * which picks the scope that creates and keeps the object. A child holds its parent strongly and
 * the parent holds it weakly, so a parent lives at least as long as its children but does not keep
 * them alive. The containers take no lock; the mutex here guards just the lookup observers.
 */
#include "platform/di/Container.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

#include "platform/log/Guarded.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// The registrations being built on this thread, to name a dependency cycle.
thread_local std::vector<const Registration*> building;

struct LookupObservers {
    // Read without the lock: most runs never observe.
    std::atomic<bool> any{false};
    std::mutex mutex;
    uint64_t next = 0;
    std::map<uint64_t, std::function<void(const Container::Lookup&)>> observers;
};

LookupObservers& Observers() {
    static LookupObservers observers;
    return observers;
}

void Report(const Container& scope, const std::string& service, bool required, bool found) {
    auto& all = Observers();
    if (!all.any.load(std::memory_order_relaxed)) return;
    // The observers are copied and called outside the lock, so one may resolve services or end its
    // subscription without deadlocking on the mutex.
    std::vector<std::function<void(const Container::Lookup&)>> observers;
    {
        std::lock_guard lock(all.mutex);
        if (all.observers.empty()) return;
        for (const auto& [id, observer] : all.observers) observers.push_back(observer);
    }
    const Container::Lookup lookup{scope.name(), service, required, found};
    for (const auto& observer : observers) observer(lookup);
}

}  // namespace

Container::Container(Key, std::shared_ptr<Container> parent, std::string name)
    : _parent(std::move(parent)), _name(std::move(name)) {}

Container::~Container() { Dispose(); }

std::shared_ptr<Container> Container::Build(const Configure& configure, std::shared_ptr<Container> parent, std::string name) {
    ContainerBuilder builder;
    if (configure) configure(builder);
    return Build(std::move(builder), std::move(parent), std::move(name));
}

std::shared_ptr<Container> Container::Build(ContainerBuilder builder, std::shared_ptr<Container> parent, std::string name) {
    if (parent) parent->ThrowIfDisposed();
    auto container = std::make_shared<Container>(Key{}, parent, std::move(name));
    // The index below stores addresses of these registrations and their services, so the deque
    // must not change after this point.
    container->_registrations = std::move(builder.registrations());
    for (auto& registration : container->_registrations)
        for (auto& service : registration.services) container->_byService[service.type].emplace_back(&registration, &service);
    if (parent) {
        container->_childNumber = parent->_nextChild++;
        parent->_children.emplace(container->_childNumber, container);
    }
    try {
        for (auto& callback : builder.buildCallbacks()) callback(*container);
        container->StartEntryPoints();
    } catch (...) {
        // Takes the half-built scope out of its parent, ends its frame hooks and disposes what it
        // created before the caller sees the failure.
        container->Dispose();
        throw;
    }
    return container;
}

std::shared_ptr<Container> Container::CreateChild(const Configure& configure, std::string name) {
    ThrowIfDisposed();
    return Build(configure, shared_from_this(), std::move(name));
}

std::shared_ptr<Container> Container::CreateNamedChild(const std::string& name, const Configure& configure) {
    if (auto existing = FetchNamedChild(name))
        throw InvalidOperationException("A scope named \"" + name + "\" already exists.");
    auto child = CreateChild(configure, name);
    // Set after a successful build, so a child that fails to build leaves the name map alone when
    // it disposes.
    child->_isNamed = true;
    _namedChildren[name] = child;
    return child;
}

std::shared_ptr<Container> Container::FetchNamedChild(const std::string& name) const {
    auto it = _namedChildren.find(name);
    if (it == _namedChildren.end()) return nullptr;
    auto child = it->second.lock();
    return child && !child->IsDisposed() ? child : nullptr;
}

bool Container::DisposeNamedChild(const std::string& name) {
    auto it = _namedChildren.find(name);
    if (it == _namedChildren.end()) return false;
    auto child = it->second.lock();
    // Erased first, because the child's own disposal removes its entry through LeaveParent and
    // would leave this iterator invalid.
    _namedChildren.erase(it);
    if (!child || child->IsDisposed()) return false;
    child->Dispose();
    return true;
}

void Container::ThrowIfDisposed() const {
    if (_disposed) throw ObjectDisposedException(_name.empty() ? "Container" : _name);
}

std::vector<Container::Match> Container::FindAll(std::type_index type) {
    // The nearest scope that has the type answers alone: with two registrations in the parent and
    // one in the child, the child yields one match.
    for (Container* scope = this; scope; scope = scope->_parent.get()) {
        auto it = scope->_byService.find(type);
        if (it == scope->_byService.end() || it->second.empty()) continue;
        std::vector<Match> matches;
        for (auto& [registration, service] : it->second) matches.push_back({scope, registration, service});
        return matches;
    }
    return {};
}

std::shared_ptr<void> Container::ResolveService(std::type_index type, const std::string& name, bool required) {
    ThrowIfDisposed();
    if (type == std::type_index(typeid(IObjectResolver))) {
        // Converted to the interface before it becomes a void pointer, so the stored address is
        // that of the IObjectResolver base.
        std::shared_ptr<IObjectResolver> self = shared_from_this();
        return self;
    }
    auto matches = FindAll(type);
    Report(*this, name, required, !matches.empty());
    if (matches.empty()) {
        if (required) throw InvalidOperationException("No registration for " + name);
        return nullptr;
    }
    // With several registrations for a type in that scope, the last one wins.
    return Instantiate(matches.back());
}

Subscription Container::ObserveLookups(std::function<void(const Lookup&)> observer) {
    auto& all = Observers();
    std::lock_guard lock(all.mutex);
    const uint64_t id = all.next++;
    all.observers.emplace(id, std::move(observer));
    all.any = true;
    return Subscription([id] {
        auto& observers = Observers();
        std::lock_guard lock(observers.mutex);
        observers.observers.erase(id);
        // Recomputed under the lock, so the flag drops when the last observer leaves and lookups
        // skip the mutex again.
        observers.any = !observers.observers.empty();
    });
}

std::vector<std::string> Container::ResolveEveryRegistration() {
    ThrowIfDisposed();
    std::vector<std::string> failures;
    for (auto& registration : _registrations) {
        // Without a service there is no cast to go through; a set instance means a given object, a
        // built singleton or a created entry point.
        if (registration.services.empty() || registration.instance) continue;
        if (registration.lifetime == Lifetime::Scoped && _scoped.contains(&registration)) continue;
        try {
            Instantiate({this, &registration, &registration.services.front()});
        } catch (const Exception& error) {
            failures.push_back(registration.implementationName + ": " + error.Message());
        } catch (const std::exception& error) {
            failures.push_back(registration.implementationName + ": " + error.what());
        }
    }
    return failures;
}

std::vector<std::shared_ptr<void>> Container::ResolveAllServices(std::type_index type, const std::string&) {
    ThrowIfDisposed();
    std::vector<std::shared_ptr<void>> result;
    for (auto& match : FindAll(type)) result.push_back(Instantiate(match));
    return result;
}

std::shared_ptr<void> Container::Instantiate(const Match& match) {
    Registration& registration = *match.registration;
    std::shared_ptr<void> impl;
    switch (registration.lifetime) {
        case Lifetime::Instance:
            impl = registration.instance;
            break;
        case Lifetime::Singleton:
            // Built once, in its own scope, with that scope's resolver.
            if (!registration.instance) {
                auto created = match.owner->Create(registration, *match.owner);
                // An instance may have been stored while the factory ran; that one is kept and
                // this one is dropped untracked.
                if (!registration.instance) {
                    registration.instance = created;
                    match.owner->Track(registration, created);
                }
            }
            impl = registration.instance;
            break;
        case Lifetime::Transient:
            // Not tracked, so the caller holds the object and this scope does not dispose it.
            impl = match.owner->Create(registration, *match.owner);
            break;
        case Lifetime::Scoped: {
            auto it = _scoped.find(&registration);
            if (it != _scoped.end()) {
                impl = it->second;
            } else {
                // Built and kept by the asking scope even when a parent holds the registration, so
                // parent and child get separate objects and the factory sees the child's services.
                impl = Create(registration, *this);
                _scoped[&registration] = impl;
                Track(registration, impl);
            }
            break;
        }
    }
    return match.service->cast(impl);
}

std::shared_ptr<void> Container::Create(Registration& registration, Container& resolver) {
    // If A needs B and B needs A, the second request for A finds it in building and throws with "A
    // -> B -> A" instead of recursing without end.
    if (std::find(building.begin(), building.end(), &registration) != building.end()) {
        std::string chain;
        for (auto* r : building) chain += r->implementationName + " -> ";
        throw InvalidOperationException("Circular dependency: " + chain + registration.implementationName);
    }
    building.push_back(&registration);
    // Pops on a throw too; a leftover entry would make the next build of that registration look
    // like a cycle.
    struct Pop {
        ~Pop() { building.pop_back(); }
    } pop;
    auto created = registration.create(resolver);
    if (!created) throw InvalidOperationException("The factory of " + registration.implementationName + " returned nothing");
    return created;
}

void Container::Track(Registration& registration, const std::shared_ptr<void>& instance) {
    _owned.emplace_back(instance, registration.asDisposable ? registration.asDisposable(instance.get()) : nullptr);
}

void Container::StartEntryPoints() {
    // Two registrations can hold the same object; it is entered once, by address.
    std::set<void*> seen;
    std::vector<IScopeInitialize*> initializers;
    for (auto& registration : _registrations) {
        if (!registration.IsEntryPoint()) continue;
        std::shared_ptr<void> impl;
        if (registration.lifetime == Lifetime::Instance) {
            impl = registration.instance;
        } else {
            if (!registration.instance) {
                registration.instance = Create(registration, *this);
                Track(registration, registration.instance);
            }
            impl = registration.instance;
        }
        if (!impl || !seen.insert(impl.get()).second) continue;
        _entryPoints.push_back(impl);
        if (registration.asInitialize) initializers.push_back(registration.asInitialize(impl.get()));
        if (registration.asStart) _starts.push_back(registration.asStart(impl.get()));
        if (registration.asTick) _ticks.push_back(registration.asTick(impl.get()));
        if (registration.asLateTick) _lateTicks.push_back(registration.asLateTick(impl.get()));
    }
    // Runs after the whole loop, so an initializer can use the other entry points. A throw here
    // reaches Build, which disposes the scope.
    for (auto* initializer : initializers) initializer->Initialize();

    auto* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    // A scope built in frame 10 gets its first calls in frame 11, as the run methods return while
    // the count is not above this.
    _builtFrame = runtime->frameCount();
    // Hooks run in the order scopes were built; within a scope, in registration order.
    std::weak_ptr<Container> weak = weak_from_this();
    // The hooks hold the scope weakly, so the runtime does not keep it alive; the lock does so for
    // the length of one call.
    if (!_starts.empty())
        _startHook = runtime->AddFrameHook(FrameHook::Start, [weak] {
            if (auto self = weak.lock()) self->RunStarts();
        });
    if (!_ticks.empty())
        _tickHook = runtime->AddFrameHook(FrameHook::Tick, [weak] {
            if (auto self = weak.lock()) self->RunTicks();
        });
    if (!_lateTicks.empty())
        _lateTickHook = runtime->AddFrameHook(FrameHook::LateTick, [weak] {
            if (auto self = weak.lock()) self->RunLateTicks();
        });
}

void Container::RunStarts() {
    if (_disposed || _started || Runtime::Current().frameCount() <= _builtFrame) return;
    _started = true;
    // Copied because a Start that disposes this scope clears _starts in the middle of the loop.
    auto starts = _starts;
    for (auto* start : starts) {
        if (_disposed) return;
        RunGuarded([start] { start->Start(); });
    }
    _startHook.Dispose();
}

void Container::RunTicks() {
    if (_disposed || Runtime::Current().frameCount() <= _builtFrame) return;
    // Walks by index and tests _disposed at each step, since a Tick may dispose the scope and
    // empty the list.
    for (size_t i = 0; i < _ticks.size() && !_disposed; ++i) RunGuarded([tick = _ticks[i]] { tick->Tick(); });
}

void Container::RunLateTicks() {
    if (_disposed || Runtime::Current().frameCount() <= _builtFrame) return;
    for (size_t i = 0; i < _lateTicks.size() && !_disposed; ++i) RunGuarded([tick = _lateTicks[i]] { tick->LateTick(); });
}

void Container::LeaveParent() {
    if (!_parent) return;
    // While the parent itself disposes, its map has been emptied and this erases nothing.
    _parent->_children.erase(_childNumber);
    if (!_isNamed) return;
    // A newer child may hold the name by now. Ours points here, or has expired when this runs from
    // the destructor.
    auto it = _parent->_namedChildren.find(_name);
    if (it != _parent->_namedChildren.end() && (it->second.expired() || it->second.lock().get() == this))
        _parent->_namedChildren.erase(it);
}

void Container::Dispose() {
    if (_disposed) return;
    // Set first, so a call back into Dispose from a child or a disposable returns at once and new
    // lookups throw.
    _disposed = true;
    _startHook.Dispose();
    _tickHook.Dispose();
    _lateTickHook.Dispose();
    LeaveParent();
    // Child scopes may still use this scope's services while they dispose.
    auto children = std::move(_children);
    // The children were moved out because each one erases itself from _children as it disposes,
    // which would break the loop's iterators. A moved-from map has no promised content, hence the
    // clear.
    _children.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto child = it->second.lock()) child->Dispose();
    _namedChildren.clear();
    auto owned = std::move(_owned);
    // A dependency built while a factory runs is tracked before that factory's own object, so
    // going backwards disposes users before what they use.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        if (it->second) RunGuarded([d = it->second] { d->Dispose(); });
    _starts.clear();
    _ticks.clear();
    _lateTicks.clear();
    _entryPoints.clear();
    _scoped.clear();
    // Objects handed in at registration are neither disposed nor dropped here.
    for (auto& registration : _registrations)
        if (registration.lifetime != Lifetime::Instance) registration.instance.reset();
}

}  // namespace platform
