#pragma once

#include "engine/engine.h"

// Builds the template, hidden, for the rest of the run. Empty when there is no such template or it holds no such view.
template <class View>
Ref<View> MakeLastingView(const Template& source) {
    if (!source) return {};
    const Ref<GameObject> object = source.Build();
    const Ref<View> view = object->GetComponent<View>();
    view ? DontDestroyOnLoad(object) : Destroy(object);
    return view;
}
