#pragma once

// The sheet on which the desktop store asks for a purchase to be confirmed.
void RegisterStoreSheet();
