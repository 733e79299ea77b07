#pragma once

// A pooled template for every kind of item, and the pooled money pile.
void RegisterItemTemplates();
