#pragma once

// Registers the filled sprite, material, mesh and staff-skin storages, each at the PATH of its class.
void RegisterStorages();
