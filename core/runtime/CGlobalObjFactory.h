#pragma once

#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"

#include <atomic>
#include <memory>
#include <vector>

namespace orlo {

/// The registry of process-wide objects. It creates each once, on first use, and destroys them newest first when
/// the module unloads, so an object may use older ones to its very end. Each module has a registry of its own.
class CGlobalObjFactory final : public CObject {
public:
    /// Names one object, and is where the registry publishes it. A key belongs to one accessor.
    class Key {
        friend CGlobalObjFactory;
        std::atomic<const void*> m_pointer = nullptr;
    };

    ~CGlobalObjFactory() override;

    /// Not to be called once the module's static objects were destroyed.
    static const P<CGlobalObjFactory>& getInstance();

    /// Returns the key's object if it exists, without a lock.
    template <class T>
    static const P<T>* findObject(const Key& key)
    {
        return static_cast<const P<T>*>(key.m_pointer.load(std::memory_order_acquire));
    }

    /// Returns the key's object, calling `create` if there is none yet. A creator may call other accessors. If it
    /// throws, nothing is entered and the next call tries again.
    template <class T>
    const P<T>* getObject(Key& key, P<T> (*create)())
    {
        if (const P<T>* object = findObject<T>(key))
            return object;

        const CMutexLock lock(m_creationMutex);
        if (!findObject<T>(key))
            enter(key, std::make_unique<CPtrHolderImpl<T>>(create()));
        return findObject<T>(key);
    }

private:
    struct IPtrHolder {
        virtual ~IPtrHolder() = default;
        virtual const void* get() const = 0;
    };

    template <class T>
    struct CPtrHolderImpl final : IPtrHolder {
        explicit CPtrHolderImpl(P<T> created)
            : object(std::move(created))
        {
        }

        const void* get() const override { return &object; }

        P<T> object;
    };

    struct Entry {
        Key* key;
        std::unique_ptr<IPtrHolder> holder;
    };

    void enter(Key& key, std::unique_ptr<IPtrHolder> holder);
    void clear();

    Mutex m_creationMutex;
    std::vector<Entry> m_entries;
};

/// The body of an accessor: returns the process-wide object that the function `create` makes.
template <auto create>
const auto& globalObject()
{
    using Object = std::remove_reference_t<decltype(*create())>;
    static constinit CGlobalObjFactory::Key key;

    const P<Object>* object = CGlobalObjFactory::findObject<Object>(key);
    return object ? *object : *CGlobalObjFactory::getInstance()->getObject<Object>(key, create);
}

} // namespace orlo
