#pragma once

// Blocks all saving for a run whose save could not be loaded, so that partial data never replaces the real progress.
// After two launches that failed because of the save document, the next one sets the document aside.
namespace SaveLoadFailureState {

bool IsLoadFailed();
void ResetLoadFailed();

// Blocks nothing when there is no document to protect.
void MarkLoadFailed(bool saveFileBlamed);
void MarkLoadSucceeded();
// False only when the document had to be set aside and could not be.
bool TryRecoverFromPreviousLoadFailure();

}  // namespace SaveLoadFailureState
