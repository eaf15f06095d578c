// The host's modules come here.
