// The driver framework's modules come here.
