#pragma once

// The collection's office. It is made with the other managers and has no behaviour of its own: the office's hires
// belong to the variant without drawn staff.
class OfficeManager {};
